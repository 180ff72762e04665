#include "platform/templates/FieldReader.h"

#include <optional>

#include <nlohmann/json.hpp>

namespace holdout {
namespace {

using nlohmann::json;

std::optional<bool> AsBool(const json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<int> AsInt(const json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    return v.get<int>();
}

std::optional<float> AsFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<float>();
}

std::optional<std::string> AsString(const json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vec2> AsVec2(const json& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
    return Vec2{v[0].get<float>(), v[1].get<float>()};
}

template <class Element>
auto AsList(Element element) {
    using T = typename decltype(element(json()))::value_type;
    return [element](const json& v) -> std::optional<std::vector<T>> {
        if (!v.is_array()) return std::nullopt;
        std::vector<T> out;
        for (const json& e : v) {
            std::optional<T> value = element(e);
            if (!value) return std::nullopt;
            out.push_back(*value);
        }
        return out;
    };
}

std::string Shown(const json& v) {
    std::string text = v.dump();
    if (text.size() > 40) {
        text.resize(37);
        text += "...";
    }
    return text;
}

}  // namespace

FieldReader::FieldReader(const json& object, std::string file, std::string path, std::vector<DataError>& errors)
    : object_(object), file_(std::move(file)), path_(std::move(path)), errors_(errors), errorsAtStart_(errors.size()) {}

std::string FieldReader::FieldPath(std::string_view key) const {
    if (key.empty()) return path_;
    if (path_.empty()) return std::string(key);
    if (!key.empty() && key.front() == '[') return path_ + std::string(key);
    return path_ + "." + std::string(key);
}

void FieldReader::Fail(std::string_view key, std::string problem) {
    errors_.push_back({file_, FieldPath(key), std::move(problem)});
}

std::string FieldReader::Found(const json& v) const { return showValues_ ? ", not " + Shown(v) : ""; }

bool FieldReader::Has(std::string_view key) const { return object_.is_object() && object_.contains(key); }

const json* FieldReader::Member(std::string_view key) {
    read_.insert(std::string(key));
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

template <class T, class Convert>
bool FieldReader::ReadWith(std::string_view key, T& out, Convert convert, const char* expected) {
    const json* v = Member(key);
    if (!v) return false;
    std::optional<T> value = convert(*v);
    if (!value) {
        Fail(key, std::string("must be ") + expected + Found(*v));
        return false;
    }
    out = std::move(*value);
    return true;
}

bool FieldReader::Read(std::string_view key, bool& out) { return ReadWith(key, out, AsBool, "true or false"); }
bool FieldReader::Read(std::string_view key, int& out) { return ReadWith(key, out, AsInt, "a whole number"); }
bool FieldReader::Read(std::string_view key, float& out) { return ReadWith(key, out, AsFloat, "a number"); }
bool FieldReader::Read(std::string_view key, std::string& out) { return ReadWith(key, out, AsString, "a text"); }
bool FieldReader::Read(std::string_view key, Vec2& out) { return ReadWith(key, out, AsVec2, "[x, y]"); }
bool FieldReader::Read(std::string_view key, std::vector<int>& out) {
    return ReadWith(key, out, AsList(AsInt), "a list of whole numbers");
}
bool FieldReader::Read(std::string_view key, std::vector<float>& out) {
    return ReadWith(key, out, AsList(AsFloat), "a list of numbers");
}
bool FieldReader::Read(std::string_view key, std::vector<std::string>& out) {
    return ReadWith(key, out, AsList(AsString), "a list of texts");
}

bool FieldReader::ReadRecords(std::string_view key, const std::function<void(FieldReader&)>& each) {
    const json* v = Member(key);
    if (!v) return false;
    if (!v->is_array()) {
        Fail(key, "must be a list" + Found(*v));
        return false;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
        std::string path = FieldPath(key) + "[" + std::to_string(i) + "]";
        const json& record = (*v)[i];
        if (!record.is_object()) {
            errors_.push_back({file_, path, "must be an object" + Found(record)});
            continue;
        }
        FieldReader reader(record, file_, path, errors_);
        reader.showValues_ = showValues_;
        each(reader);
        reader.RejectUnread();
    }
    return true;
}

void FieldReader::SkipAll() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) read_.insert(it.key());
}

void FieldReader::RejectUnread() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!read_.contains(it.key())) Fail(it.key(), "unknown field");
}

}  // namespace holdout
