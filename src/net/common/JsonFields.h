#pragma once
// Mapping of server records to JSON by member name. Each record lists its members once, in a
// static `Fields(io, self)` template; HOLDOUT_JSON_RECORD turns that list into both directions.
// Reading: an absent or null member keeps the field's default; a member of the wrong type, an
// integer that does not fit its field or a number that is not an integer where one is expected
// throws a JsonFieldError naming the member ("data.status: ..."), and the reply's parser turns
// that into a mapping error. Writing: members in listed order; an empty optional is left out.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace holdout {

using Json = nlohmann::ordered_json;

// A member that does not read as its field: the member's path from the record down, and why.
class JsonFieldError : public std::invalid_argument {
public:
    JsonFieldError(std::string path, const std::string& reason)
        : std::invalid_argument(path + ": " + reason), path_(std::move(path)), reason_(reason) {}
    // The same error seen from the record that holds `outer` ("data" + "status" -> "data.status").
    JsonFieldError Within(std::string_view outer) const {
        std::string path(outer);
        if (path_.empty() || path_.front() != '[') path += '.';
        return {path + path_, reason_};
    }

private:
    std::string path_;
    std::string reason_;
};

class JsonReader {
public:
    explicit JsonReader(const Json& json) : json_(json) {}
    template <class T>
    void operator()(const char* name, T& field) const {
        auto it = json_.find(name);
        if (it == json_.end() || it->is_null()) return;
        ReadNamed(name, *it, field);
    }

    // Reads one value; the error names `name` as the member at fault.
    template <class T>
    static void ReadNamed(std::string_view name, const Json& value, T& field) {
        try {
            Read(value, field);
        } catch (const JsonFieldError& e) {
            throw e.Within(name);
        } catch (const std::exception& e) {
            throw JsonFieldError(std::string(name), e.what());
        }
    }

private:
    static std::runtime_error Expected(const char* what, const Json& value) {
        return std::runtime_error(std::string("expected ") + what + ", found " +
                                  (value.is_number() ? value.dump() : std::string(value.type_name())));
    }

    template <class T>
    static void Read(const Json& value, std::optional<T>& field) { Read(value, field.emplace()); }

    static void Read(const Json& value, std::string& field) {
        if (!value.is_string()) throw Expected("a string", value);
        field = value.get<std::string>();
    }
    static void Read(const Json& value, bool& field) {
        if (!value.is_boolean()) throw Expected("true or false", value);
        field = value.get<bool>();
    }
    // Only a JSON integer that fits: 0.9, true or 4294967296 in an int would otherwise read as
    // 0, 1 and 0, and 0 is success.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static void Read(const Json& value, T& field) {
        if (!value.is_number_integer()) throw Expected("an integer", value);
        const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                     : std::in_range<T>(value.get<std::int64_t>());
        if (!fits) throw std::runtime_error(value.dump() + " does not fit a " + std::to_string(sizeof(T) * 8) + "-bit integer");
        field = value.get<T>();
    }
    template <std::floating_point T>
    static void Read(const Json& value, T& field) {
        if (!value.is_number()) throw Expected("a number", value);
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max())
            throw std::runtime_error(value.dump() + " is out of range");
        field = static_cast<T>(number);
    }
    template <class T>
    static void Read(const Json& value, std::vector<T>& field) {
        if (!value.is_array()) throw Expected("an array", value);
        field.clear();
        field.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) ReadNamed("[" + std::to_string(i) + "]", value[i], field.emplace_back());
    }
    template <class T>
    static void Read(const Json& value, std::map<std::string, T>& field) {
        if (!value.is_object()) throw Expected("an object", value);
        field.clear();
        for (auto it = value.begin(); it != value.end(); ++it) ReadNamed(it.key(), it.value(), field[it.key()]);
    }
    static void Read(const Json& value, Json& field) { field = value; }
    // Records and the types that map themselves.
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
