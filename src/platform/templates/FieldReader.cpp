/*
 * Turns the members of one JSON object into checked C++ values, and records a DataError for each
 * one that does not fit. The typed Reads share one path: ReadWith answers from a replay log if one
 * is set, else looks the member up, converts it, and writes the caller's value only on success.
 * Looking a member up through Member also marks it as read, so RejectUnread belongs after the last
 * read. Nested records get readers of their own that write to the same error list.
 */
#include "platform/templates/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Utf8Check.h"

namespace holdout {

using nlohmann::json;

std::optional<int> DataInt(const json& v) {
    using Limits = std::numeric_limits<int>;
    // Unsigned values come first because is_number_integer is also true for them:
    // 18446744073709551615 taken as a signed 64-bit number would become -1 and pass the range
    // check below.
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    if (!v.is_number_integer()) return std::nullopt;
    auto n = v.get<std::int64_t>();
    if (n < Limits::min() || n > Limits::max()) return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> DataFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    auto d = v.get<double>();
    // The range is checked while the value is still a double, since converting one beyond float's
    // range is undefined. NaN needs isfinite, because it compares false with the limit.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

namespace {

std::optional<bool> AsBool(const json& v) {
    if (!v.is_boolean()) return std::nullopt;
    return v.get<bool>();
}

std::optional<std::string> AsString(const json& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

std::optional<Vec2> AsVec2(const json& v) {
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    std::optional<float> x = DataFloat(v[0]);
    std::optional<float> y = DataFloat(v[1]);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

// Builds a list converter out of one for a single element. The call inside decltype is never run
// and only yields the element type. One element that does not convert refuses the whole list; an
// empty array gives an empty list.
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

// What a number member needs when the one found does not fit: "from ... to ...", else "".
constexpr const char* kIntRange = " from -2147483648 to 2147483647";
constexpr const char* kFloatRange = " from -3.4e38 to 3.4e38";

// Decides whether a problem states the range: for an int field, 1.5 gives "must be a whole number
// from -2147483648 to 2147483647, not 1.5", while true gives "must be a whole number, not true".
bool HoldsNumber(const json& v) {
    if (v.is_number()) return true;
    if (!v.is_array()) return false;
    for (const json& e : v)
        if (e.is_number()) return true;
    return false;
}

// The value as a problem quotes it: cut short, never inside a character, and never walking a
// large list or object just to throw most of it away.
std::string Shown(const json& v) {
    constexpr std::size_t kShown = 40;
    if (v.is_array() && v.size() > kShown) return "a list of " + std::to_string(v.size());
    if (v.is_object() && v.size() > kShown) return "an object of " + std::to_string(v.size()) + " members";
    std::string text = v.dump();
    if (text.size() <= kShown) return text;
    return std::string(Utf8Prefix(text, kShown - 3)) + "...";
}

}  // namespace

// Keeps references to the object and the error list, so both must outlive the reader. The starting
// count lets ok() ignore earlier problems; those of nested readers do count, since they share the
// list.
FieldReader::FieldReader(const json& object, std::string file, std::string path, std::vector<DataError>& errors)
    : object_(object), file_(std::move(file)), path_(std::move(path)), errors_(errors), errorsAtStart_(errors.size()) {}

// Under the path components[0], key clip gives components[0].clip, key [1] gives components[0][1],
// and an empty key means the object itself.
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

// Stores the address of the document's own key, which RejectUnread compares by address and not by
// text, so the object must not change while a reader is in use.
const json* FieldReader::Member(std::string_view key) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    read_.push_back(&it.key());
    return &*it;
}

bool FieldReader::Replays(std::string_view key) const {
    if (!replay_ || replayed_ >= replay_->size()) return false;
    const ReadValue& next = (*replay_)[replayed_];
    return next.key == key && !std::holds_alternative<std::monostate>(next.value);
}

// Moves on one entry only when key and type both fit; an entry logged as absent fits whatever type
// is asked for. On the first mismatch the log is dropped, as its later entries no longer line up
// with the questions.
template <class T>
const ReadValue* FieldReader::Replayed(std::string_view key) {
    if (!replay_) return nullptr;
    if (replayed_ < replay_->size()) {
        const ReadValue& next = (*replay_)[replayed_];
        if (next.key == key && (std::holds_alternative<T>(next.value) || std::holds_alternative<std::monostate>(next.value))) {
            ++replayed_;
            return &next;
        }
    }
    replay_ = nullptr;
    return nullptr;
}

template <class T, class Convert>
bool FieldReader::ReadWith(std::string_view key, T& out, Convert convert, const char* expected, const char* range) {
    if (const ReadValue* logged = Replayed<T>(key)) {
        const T* value = std::get_if<T>(&logged->value);
        if (!value) return false;
        out = *value;
        return true;
    }
    const json* v = Member(key);
    if (!v) {
        // Absence is logged too; without this entry the next replayed key would not match and
        // replay would end there.
        if (record_) record_->emplace_back(std::string(key));
        return false;
    }
    std::optional<T> value = convert(*v);
    if (!value) {
        // A number of the right kind failed because it does not fit: say what does.
        std::string why = std::string("must be ") + expected + (range && HoldsNumber(*v) ? range : "");
        Fail(key, why + Found(*v));
        return false;  // the file is refused: there is nothing to replay
    }
    if (record_) record_->emplace_back(std::string(key), *value);
    out = std::move(*value);
    return true;
}

bool FieldReader::Read(std::string_view key, bool& out) { return ReadWith(key, out, AsBool, "true or false"); }
bool FieldReader::Read(std::string_view key, int& out) { return ReadWith(key, out, DataInt, "a whole number", kIntRange); }
bool FieldReader::Read(std::string_view key, float& out) { return ReadWith(key, out, DataFloat, "a number", kFloatRange); }
bool FieldReader::Read(std::string_view key, std::string& out) { return ReadWith(key, out, AsString, "a text"); }
bool FieldReader::Read(std::string_view key, Vec2& out) { return ReadWith(key, out, AsVec2, "[x, y]", kFloatRange); }
bool FieldReader::Read(std::string_view key, std::vector<int>& out) {
    return ReadWith(key, out, AsList(DataInt), "a list of whole numbers", kIntRange);
}
bool FieldReader::Read(std::string_view key, std::vector<float>& out) {
    return ReadWith(key, out, AsList(DataFloat), "a list of numbers", kFloatRange);
}
bool FieldReader::Read(std::string_view key, std::vector<std::string>& out) {
    return ReadWith(key, out, AsList(AsString), "a list of texts");
}

// Returns true once the member is a list, even an empty one or one with bad entries: an entry that
// is not an object is recorded and the loop goes on. Each record's reader starts without a log, so
// its typed reads come from the document.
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
    for (auto it = object_.begin(); it != object_.end(); ++it) read_.push_back(&it.key());
}

void FieldReader::RejectUnread() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), &it.key()) == read_.end()) Fail(it.key(), "unknown field");
}

}  // namespace holdout
