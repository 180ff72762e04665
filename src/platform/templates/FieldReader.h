#pragma once
// Reads the members of one JSON object into typed values and records every problem with the
// file and the field's full path. A member that is absent leaves the value as it was; a member
// of the wrong type, or a number that does not fit the value, is an error and also leaves it.
// Members nobody asked for are reported by RejectUnread(), so a misspelt field name does not
// pass silently. Every data file the game reads (templates, animations, levels, the server
// settings) goes through it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vec2.h"
#include "platform/templates/DataError.h"

namespace holdout {

// A JSON number as the type data holds it, or nothing when it does not fit: a whole number
// within int (4294967297 must not read as 1), a number within float's finite range (1e39 must
// not become infinity).
std::optional<int> DataInt(const nlohmann::json& v);
std::optional<float> DataFloat(const nlohmann::json& v);

// The typed values one reader handed out, in the order they were asked for (nothing for a
// member that was absent): a template's loaders read the same fields every time it is built, so
// the second time they get them from here instead of looking each one up in the document.
struct ReadValue {
    using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, std::vector<int>, std::vector<float>,
                               std::vector<std::string>>;
    template <class T = std::monostate>
    explicit ReadValue(std::string k, T v = {}) : key(std::move(k)), value(std::move(v)) {}
    std::string key;
    Value value;
};
using ReadLog = std::vector<ReadValue>;

class FieldReader {
public:
    // `path` is the object's own path in the file ("" for the top, "components[0]").
    FieldReader(const nlohmann::json& object, std::string file, std::string path, std::vector<DataError>& errors);

    // True when the member was present and of the right type.
    bool Read(std::string_view key, bool& out);
    bool Read(std::string_view key, int& out);
    bool Read(std::string_view key, float& out);
    bool Read(std::string_view key, std::string& out);
    bool Read(std::string_view key, Vec2& out);  // [x, y]
    bool Read(std::string_view key, std::vector<int>& out);
    bool Read(std::string_view key, std::vector<float>& out);
    bool Read(std::string_view key, std::vector<std::string>& out);

    // As Read, but an absent member is an error too.
    template <class T>
    bool Require(std::string_view key, T& out) {
        if (!Replays(key) && !Has(key)) {
            Fail(key, "missing");
            return false;
        }
        return Read(key, out);
    }

    bool Has(std::string_view key) const;
    // The member itself, for checks the typed Reads do not make (a range, a list's length);
    // null when absent. Marks it as read; the caller reports its problems with Fail.
    const nlohmann::json* Take(std::string_view key) { return Member(key); }
    // Calls `each` with a reader for every object of the list `key` ("levels[2]"); the readers
    // reject their own unread members. False when the member is absent or not a list of objects.
    bool ReadRecords(std::string_view key, const std::function<void(FieldReader&)>& each);

    // Records a problem with member `key` of this object.
    void Fail(std::string_view key, std::string problem);
    // Reports every member that no Read, Require or Skip asked about.
    void RejectUnread();
    // Marks a member as handled by someone else.
    void Skip(std::string_view key) { Member(key); }
    // Marks every member as handled: the object is refused as a whole.
    void SkipAll();
    // Problems no longer quote the value found: for files that hold secrets. Records read
    // through this reader inherit it.
    void HideValues() { showValues_ = false; }
    // Every typed Read from now on appends its key and result to `log`.
    void RecordInto(ReadLog& log) {
        log.reserve(8);  // most components read a few fields: grow once at most
        record_ = &log;
    }
    // Typed Reads answer from `log` (which this object's reads recorded) for as long as they ask
    // for its keys in its order; the first other question turns back to the document.
    void ReplayFrom(const ReadLog& log) { replay_ = &log; }

    const nlohmann::json& object() const { return object_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    std::string FieldPath(std::string_view key) const;
    bool ok() const { return errors_.size() == errorsAtStart_; }

private:
    const nlohmann::json* Member(std::string_view key);
    // ", not <value>" for a problem's text, unless values are hidden.
    std::string Found(const nlohmann::json& v) const;
    // The next logged value when it answers a read of `key` as a T; null (and no more replay)
    // when the reads went another way.
    template <class T>
    const ReadValue* Replayed(std::string_view key);
    bool Replays(std::string_view key) const;
    template <class T, class Convert>
    bool ReadWith(std::string_view key, T& out, Convert convert, const char* expected, const char* range = nullptr);

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    std::vector<DataError>& errors_;
    std::size_t errorsAtStart_;
    // The members looked at, by their keys inside `object_`: a template reads thousands of fields,
    // and a short list of pointers costs no allocation per field.
    std::vector<const std::string*> read_;
    bool showValues_ = true;
    ReadLog* record_ = nullptr;
    const ReadLog* replay_ = nullptr;
    std::size_t replayed_ = 0;
};

}  // namespace holdout
