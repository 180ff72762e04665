/*
 * Serves the profile from a map in memory and passes changes to a writer that puts them in SQLite.
 * Opening checks the file, loads the rows into values_ and then starts the writer; after that,
 * reads and writes of keys touch only memory, and changed keys are noted in dirty_. Flush packs
 * the noted changes and submits them, and a refused save is reported by a later call. The journal,
 * leaderboards, notifications and level save work directly on db_. An object is handed out only
 * once writer_ exists, so the flushing methods use it unchecked.
 */
#include "platform/store/ProfileDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Utf8Check.h"
#include "platform/store/ProfileChanges.h"
#include "platform/store/ProfileQuarantine.h"
#include "platform/store/ProfileSchema.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/ProfileWriter.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {

namespace {

std::string DisplayName(const std::filesystem::path& file) { return file.empty() ? "in memory" : file.string(); }

bool MakeFolders(const std::filesystem::path& file) {
    // A bare file name has no folder to make. An existing folder is no error to create_directories
    // either, so this can run at every start.
    if (!file.has_parent_path()) return true;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) Log::Error("profile folder " + file.parent_path().string() + " could not be created: " + error.message());
    return !error;
}

// The value in `column` as the profile holds it, or nothing and `problem` set: a file that
// another program wrote (or that ignored the table's CHECKs) may hold what no key can carry.
std::optional<ProfileValue> ColumnValue(const SqliteStatement& row, int column, std::string& problem) {
    switch (row.ColumnType(column)) {
        case SQLITE_INTEGER: {
            // Read at full width before the range test, because narrowing first would hide the
            // overflow: 2147483648 would turn into -2147483648.
            std::int64_t n = row.ColumnInt(column);
            if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(n);
            problem = "the integer " + std::to_string(n) + ", beyond 32 bits";
            return std::nullopt;
        }
        case SQLITE_FLOAT: {
            double d = row.ColumnDouble(column);
            // The range is tested before the cast, since converting a double too large for a float
            // is undefined. 1e39 is refused here, and so are NaN and the infinities.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
            problem = "a real number beyond a float's range";
            return std::nullopt;
        }
        case SQLITE_TEXT: {
            std::string text = row.ColumnText(column);
            if (IsValidUtf8(text)) return text;
            problem = "a text that is not valid UTF-8";
            return std::nullopt;
        }
        case SQLITE_BLOB: problem = "a blob"; return std::nullopt;
        default: problem = "no value"; return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<ProfileDatabase> ProfileDatabase::Open(const std::filesystem::path& file) {
    if (!MakeFolders(file)) return nullptr;
    // This has to come before Connect, which creates the missing file: SQLite could then take the
    // old side files for those of the new database.
    if (ProfileQuarantine::HasOrphanSideFiles(file)) {
        Log::Warning("profile " + file.string() + " is missing but its side files are not; moving them aside");
        if (!ProfileQuarantine::MoveAside(file)) return nullptr;
    }
    return Connect(file, file.string());
}

std::unique_ptr<ProfileDatabase> ProfileDatabase::OpenInMemory() { return Connect({}, ":memory:"); }

std::unique_ptr<ProfileDatabase> ProfileDatabase::Connect(std::filesystem::path file, const std::string& path) {
    std::unique_ptr<ProfileDatabase> profile(new ProfileDatabase(std::move(file)));
    // On failure the half-built object is destroyed here, which is why the destructor allows for a
    // missing writer_.
    if (!profile->Attach(path)) return nullptr;
    return profile;
}

// The names are made from file_, as the parameter has been moved from by then. Members are
// initialised in declaration order, so file_ has to stay declared before the four record members.
ProfileDatabase::ProfileDatabase(std::filesystem::path file)
    : file_(std::move(file)),
      journal_(db_, DisplayName(file_)),
      leaderboards_(db_, DisplayName(file_)),
      notifications_(db_, DisplayName(file_)),
      levelSave_(db_, DisplayName(file_)) {}

// What was handed over reaches the disk before the profile (and often the process) ends.
ProfileDatabase::~ProfileDatabase() {
    ProfileStore::Forget(*this);
    if (!writer_) return;
    // This waits for batches already submitted. Keys still in dirty_ are not submitted here, so an
    // owner that wants them kept calls FlushAndWait first.
    writer_->Wait();
    ReportRefusedSave();
}

bool ProfileDatabase::Attach(const std::string& path) {
    // The order matters: OpenChecked makes sure the tables exist before Load reads them, and the
    // writer starts only after everything has been read. The first step that fails ends the chain,
    // having logged its reason.
    if (!OpenChecked(path) || !Configure() || !Load() || !journal_.Load()) return false;
    if (file_.empty()) {
        // An in-memory database belongs to its connection. A second connection to ":memory:" would
        // see another, empty database, so the writer has to share db_.
        writer_ = ProfileWriter::Inline(db_);
        return true;
    }
    std::string error;
    writer_ = ProfileWriter::OnItsOwnThread(path, error);
    if (!writer_) Log::Error("profile " + file_.string() + " " + error);
    return writer_ != nullptr;
}

// Opens the file and makes sure it holds a profile; anything else is moved aside, never reused.
bool ProfileDatabase::OpenChecked(const std::string& path) {
    if (db_.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) return Fail("could not be opened");
    ProfileCheck check = ProfileSchema::Inspect(db_);
    // Being unable to read the file proves nothing about its contents, so it is left in place and
    // not moved aside like a corrupt one.
    if (check.verdict == ProfileVerdict::Unavailable) return Fail("could not be read");
    if (check.verdict == ProfileVerdict::NotProfile || check.verdict == ProfileVerdict::Corrupt) {
        // Closed before the move so that the connection lets go of the old file; the later Open
        // then creates a new one at the same path.
        db_.Close();
        std::optional<std::filesystem::path> aside = ProfileQuarantine::MoveAside(file_);
        if (!aside) {
            Log::Error("profile " + file_.string() + " is unusable: " + check.reason +
                       ". It could not be moved aside either, so it is left as it is");
            return false;
        }
        Log::Error("profile " + file_.string() + " is unusable: " + check.reason + ". Kept as " + aside->string() +
                   "; starting a fresh profile");
        if (db_.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) return Fail("could not be created");
        // Sends the newly created, empty file through Create below, and past Upgrade.
        check.verdict = ProfileVerdict::Fresh;
    }
    if (check.verdict == ProfileVerdict::Fresh && ProfileSchema::Create(db_) != SQLITE_OK)
        return Fail("could not be created");
    // An earlier format keeps its values; only what it lacks is added.
    if (check.verdict == ProfileVerdict::Profile && ProfileSchema::Upgrade(db_, check.version) != SQLITE_OK)
        return Fail("could not be brought up to the current format");
    return true;
}

// WAL keeps the last committed save whole whatever moment the process dies at; FULL syncs each
// commit (here the journal's and the services', the writer's own connection the saves'), so a
// commit that ended is on the disk.
bool ProfileDatabase::Configure() {
    std::string mode;
    if (db_.QueryText("PRAGMA journal_mode = WAL", mode) != SQLITE_OK) return Fail("could not switch to WAL");
    if (mode != "wal" && mode != "memory") return Fail("refused WAL mode (" + mode + ")");
    if (db_.Exec("PRAGMA synchronous = FULL") != SQLITE_OK) return Fail("could not set synchronous writes");
    // The profile's writer (or a second copy of the game) holds the journal's and the services'
    // commits up this long at most; a writer's commit takes milliseconds.
    if (db_.Exec("PRAGMA busy_timeout = 500") != SQLITE_OK) return Fail("could not set a busy time-out");
    return true;
}

// Fills values_ without touching dirty_, so loading leaves nothing to save. A row that cannot be
// used is logged and skipped while the rest still load, and the row itself stays in the file.
bool ProfileDatabase::Load() {
    SqliteStatement rows(db_, "SELECT key, value FROM profile");
    int rc = SQLITE_ROW;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        std::string problem;
        if (rows.ColumnType(0) != SQLITE_TEXT || !IsValidUtf8(key)) {
            Report("a key '" + ValidUtf8(key) + "' that is not valid UTF-8 text; its value is left out");
        } else if (std::optional<ProfileValue> value = ColumnValue(rows, 1, problem)) {
            values_.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Report("key '" + key + "' holds " + problem + "; it reads as the key's default");
        }
    }
    // The loop also ends on an error, and only SQLITE_DONE proves that every row was seen. A
    // partly read profile is refused, since its missing keys would pass for defaults.
    return rc == SQLITE_DONE || Fail("could not be loaded");
}

void ProfileDatabase::Report(std::string_view problem) const {
    Log::Error("profile " + DisplayName(file_) + ": " + std::string(problem));
}

bool ProfileDatabase::Fail(std::string_view what) {
    Log::Error("profile " + DisplayName(file_) + " " + std::string(what) + ": " + db_.error());
    return false;
}

// Null means the key is absent or holds another type, and only the second is logged. Nothing is
// converted: a key holding the integer 3 gives ReadFloat its default, not 3.0. The pointer leads
// into values_, so it is to be used before that key is changed or deleted.
template <class T>
const T* ProfileDatabase::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&it->second);
    if (!value)
        Log::Warning("profile key '" + std::string(key) + "' holds a " + std::string(TypeName(TypeOf(it->second))) +
                     ", not a " + std::string(TypeName(TypeOf(ProfileValue(T{})))) + "; reading the default");
    return value;
}

std::int32_t ProfileDatabase::ReadInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float ProfileDatabase::ReadFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string ProfileDatabase::ReadString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void ProfileDatabase::WriteInt(std::string_view key, std::int32_t value) { Write(key, value); }

void ProfileDatabase::WriteFloat(std::string_view key, float value) {
    // ColumnValue refuses such a number when loading, so storing it would lose the key at the next
    // start.
    if (!std::isfinite(value)) {
        Log::Error("profile key '" + std::string(key) + "': a float that is not finite cannot be stored; kept the old value");
        return;
    }
    Write(key, value);
}

void ProfileDatabase::WriteString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Report("key '" + ValidUtf8(key) + "': a text that is not valid UTF-8 cannot be stored; kept the old value");
        return;
    }
    Write(key, std::string(value));
}

// All three typed writes end here, so the key is checked in one place. A write may change a key's
// type: the new value wins, with a warning.
void ProfileDatabase::Write(std::string_view key, ProfileValue value) {
    if (!IsValidUtf8(key)) {
        Report("a key '" + ValidUtf8(key) + "' that is not valid UTF-8 cannot be stored");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (TypeOf(it->second) != TypeOf(value))
            Log::Warning("profile key '" + std::string(key) + "' changes from " +
                         std::string(TypeName(TypeOf(it->second))) + " to " + std::string(TypeName(TypeOf(value))));
        it->second = std::move(value);
    }
    // Only the key is noted, and TakeChanges looks up its value later, so several writes between
    // two flushes become one row holding the last value.
    dirty_.emplace(key);
}

bool ProfileDatabase::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

ProfileType ProfileDatabase::TypeOfKey(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? ProfileType::None : TypeOf(it->second);
}

void ProfileDatabase::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A key without a value is not noted, so deleting it again causes no save.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.emplace(key);
}

void ProfileDatabase::ClearAll() {
    values_.clear();
    // Pending single changes are covered by the clear. Keys written afterwards enter dirty_ again
    // and are saved on top of it. Journal marks are left alone.
    dirty_.clear();
    cleared_ = true;
}

bool ProfileDatabase::hasUnsavedWrites() const {
    // Covers both stages: changes still noted here, and batches the writer has not finished.
    return cleared_ || !dirty_.empty() || journal_.hasUnsavedMarks() || !writer_->idle();
}

// Submits only when there is something new, but looks for an earlier refusal either way. With the
// threaded writer, true therefore means that no failure is known yet, not that this batch is on
// the disk.
bool ProfileDatabase::Flush() {
    if (cleared_ || !dirty_.empty() || journal_.hasUnsavedMarks()) {
        writer_->Submit(TakeChanges());
        ++flushes_;
    }
    return ReportRefusedSave();
}

bool ProfileDatabase::FlushAndWait() {
    Flush();
    // The answer comes from Wait, because Flush may have spoken of an earlier batch. The report
    // that follows logs a refusal that came up during the wait.
    const bool saved = writer_->Wait();
    ReportRefusedSave();
    return saved;
}

// A key in `dirty_` that no longer has a value was deleted.
ProfileChanges ProfileDatabase::TakeChanges() {
    // Values are copied, so the game can go on changing values_ while the writer works on the
    // batch. If coins is set to 5 and then deleted before a flush, the batch holds coins with no
    // value.
    ProfileChanges changes;
    // Reads and resets the flag in one step, so the next batch does not clear the profile again.
    changes.cleared = std::exchange(cleared_, false);
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        changes.keys.emplace(key, it == values_.end() ? std::nullopt : std::optional<ProfileValue>(it->second));
    }
    dirty_.clear();
    changes.marks = journal_.TakeMarks();
    return changes;
}

bool ProfileDatabase::ReportRefusedSave() {
    std::string failure = writer_->TakeFailure();
    // An empty text stands for no failure and leaves the log untouched.
    if (failure.empty()) return true;
    Log::Error("profile " + DisplayName(file_) + " " + failure + "; the writes are kept and the next save tries again");
    return false;
}

}  // namespace holdout
