#pragma once
// Mapping of server records to JSON by member name. Each record lists its members once, in a
// static `Fields(io, self)` template; HOLDOUT_JSON_RECORD turns that list into both directions.
// Reading: an absent or null member keeps the field's default; a member of the wrong type
// throws, and the reply's parser turns that into a mapping error. Writing: members in listed
// order; an empty optional is left out.

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace holdout {

using Json = nlohmann::ordered_json;

class JsonReader {
public:
    explicit JsonReader(const Json& json) : json_(json) {}
    template <class T>
    void operator()(const char* name, T& field) const {
        auto it = json_.find(name);
        if (it == json_.end() || it->is_null()) return;
        Read(*it, field);
    }

private:
    template <class T>
    static void Read(const Json& value, std::optional<T>& field) { Read(value, field.emplace()); }
    template <class T>
    static void Read(const Json& value, T& field) { value.get_to(field); }

    const Json& json_;
};

class JsonWriter {
public:
    explicit JsonWriter(Json& json) : json_(json) {}
    template <class T>
    void operator()(const char* name, const std::optional<T>& field) {
        if (field) json_[name] = *field;
    }
    template <class T>
    void operator()(const char* name, const T& field) { json_[name] = field; }

private:
    Json& json_;
};

template <class Record>
void ReadRecord(const Json& json, Record& record) {
    if (!json.is_object()) throw std::invalid_argument(std::string("expected an object, found ") + json.type_name());
    JsonReader reader(json);
    Record::Fields(reader, record);
}

template <class Record>
void WriteRecord(Json& json, const Record& record) {
    json = Json::object();
    JsonWriter writer(json);
    Record::Fields(writer, record);
}

// Compact text, invalid UTF-8 replaced rather than thrown on.
inline std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace holdout

#define HOLDOUT_JSON_RECORD(Type)                                                                     \
    inline void from_json(const ::holdout::Json& json, Type& record) { ::holdout::ReadRecord(json, record); } \
    inline void to_json(::holdout::Json& json, const Type& record) { ::holdout::WriteRecord(json, record); }
