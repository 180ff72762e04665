/*
 * Turns a LevelSnapshot into lines of words and back, refusing text that breaks a rule. Writer
 * builds the output. For reading, ReadSnapshot walks the lines, Split cuts one into words, Reader
 * picks a handler by the first word, and the handler draws typed values from Fields into the
 * snapshot. Fields and Reader share one error string per line, and its first message is what the
 * caller gets. Values have no names in the text, so writer and reader must agree on their order
 * and number.
 */
#include "resume/SnapshotText.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace holdout {
namespace {

constexpr std::string_view kHeader = "holdout-level-save";
constexpr std::size_t kMaxText = 1 << 20;
// Serves both as the longest name accepted and as the length at which Shown cuts a word.
constexpr std::size_t kMaxWord = 64;
// Limits the number of tower lines and also the highest slot number a tower line may give.
constexpr std::size_t kMaxTowers = 200;
constexpr std::size_t kMaxEnemies = 5000;
constexpr std::size_t kMaxShots = 5000;
constexpr std::size_t kMaxSlots = 50;
constexpr int kMaxWaves = 200;

// Shortest text that reads back as the same float.
std::string Number(float value) {
    // The shortest form of a float needs well under 32 characters, so the conversion cannot run
    // out of room; 0.1f becomes "0.1".
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

struct Writer {
    std::string text;
    // Puts one space between words and none at the start of a line:
    // Word("slot").Real(0.5f).Int(3).End() gives "slot 0.5 3" and a line break.
    Writer& Word(std::string_view w) {
        if (!text.empty() && text.back() != '\n') text += ' ';
        text += w;
        return *this;
    }
    Writer& Int(long long v) { return Word(std::to_string(v)); }
    Writer& Real(float v) { return Word(Number(v)); }
    void End() { text += '\n'; }
};

// A word of the save as a message may show it: printable, and not too long.
std::string Shown(std::string_view w) {
    // Cutting comes first, so a huge word costs no more than 64 characters; after that each byte
    // outside 0x20 to 0x7e, such as a tab, becomes '?'.
    std::string s(w.substr(0, kMaxWord));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return s;
}

// The fields of one line, read left to right; the first problem sticks.
class Fields {
public:
    // The error string is held by reference and the words are views, so both the string and the
    // save's text must outlive this object.
    Fields(std::vector<std::string_view> words, std::string& error) : words_(std::move(words)), error_(error) {}

    // Parses as long long and checks the range before narrowing, so 3000000000 is refused instead
    // of wrapping; low and high must themselves fit an int. The parse must also use up the whole
    // word, which refuses "12x". On failure out keeps its value.
    bool Int(int& out, long long low, long long high, const char* what) {
        std::string_view w = Next(what);
        long long v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error_.empty() && (ec != std::errc() || end != w.data() + w.size() || v < low || v > high))
            error_ = std::string(what) + ": '" + Shown(w) + "' is not a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high);
        if (error_.empty()) out = static_cast<int>(v);
        return error_.empty();
    }
    bool Flag(bool& out, const char* what) {
        int v = 0;
        if (!Int(v, 0, 1, what)) return false;
        out = v == 1;
        return true;
    }
    // The finite test is needed for "nan", which the parser accepts and which would slip through
    // both range comparisons. The upper limit is 1e9 for each field; callers can move only the
    // lower one.
    bool Real(float& out, const char* what, float low = -1e9f) {
        std::string_view w = Next(what);
        float v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error_.empty() && (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(v) || v < low || v > 1e9f))
            error_ = std::string(what) + ": '" + Shown(w) + "' is not a number in range";
        if (error_.empty()) out = v;
        return error_.empty();
    }
    bool Word(std::string& out, const char* what) {
        std::string_view w = Next(what);
        if (error_.empty() && !IsSnapshotWord(w)) error_ = std::string(what) + ": '" + Shown(w) + "' is not a name";
        if (error_.empty()) out = std::string(w);
        return error_.empty();
    }
    // Must end each line's reading, or surplus words would go unnoticed: "slot 0.5 3 7" is refused
    // here.
    bool Done() {
        if (error_.empty() && next_ != words_.size()) error_ = "more fields than its kind has";
        return error_.empty();
    }

private:
    // Once an error stands this hands out empty words without advancing, and the callers test
    // error_ before reporting, so a missing field is not also called malformed.
    std::string_view Next(const char* what) {
        if (!error_.empty()) return {};
        if (next_ < words_.size()) return words_[next_++];
        error_ = std::string(what) + " is missing";
        return {};
    }
    std::vector<std::string_view> words_;
    std::size_t next_ = 0;
    std::string& error_;
};

// Runs of spaces count as one and those at either end give no empty word. Only the space
// separates: a tab or carriage return stays inside its word and is left for the field checks to
// refuse.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t start = line.find_first_not_of(' ', i);
        if (start == std::string_view::npos) break;
        // For the last word find returns npos, which the minimum brings back to the line's length.
        std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        i = end;
    }
    return words;
}

// Fills the snapshot as lines arrive. Lines of the listed kinds are appended in text order, and
// for enemies that order matters, because shots name them by position.
class Reader {
public:
    explicit Reader(LevelSnapshot& s) : s_(s) {}

    // One line; false (and `error` set) when it is refused.
    bool Line(std::string_view kind, Fields& f, std::string& error) {
        if (kind == "level") return Level(f);
        if (kind == "state") return State(f);
        if (kind == "spawner") return Spawner(f);
        // The handlers given error as well use it for refusals that do not come from Fields, such
        // as a full list or an unknown priority.
        if (kind == "slot") return Slot(f, error);
        if (kind == "tower") return Tower(f, error);
        if (kind == "enemy") return Enemy(f, error);
        if (kind == "shot") return Shot(f, error);
        error = "'" + Shown(kind) + "' is no part of a level save";
        return false;
    }

private:
    bool Level(Fields& f) {
        std::string loadout;
        bool ok = f.Int(s_.level, 1, 20, "level") && f.Int(s_.grade, 1, 3, "grade") &&
                  f.Int(s_.waves, 1, kMaxWaves, "waves") && f.Word(loadout, "loadout") && f.Done();
        // An empty loadout is written as "-", since an empty word would vanish in Split and leave
        // the line one field short. After a failed line this value does not matter, as
        // ReadSnapshot drops the snapshot.
        s_.loadout = loadout == "-" ? "" : loadout;
        return ok;
    }
    bool State(Fields& f) {
        // The largest int; -kAny - 1 is the smallest, -2147483648, so these fields accept the full
        // int range.
        constexpr long long kAny = 2147483647;
        return f.Int(s_.money, -kAny - 1, kAny, "money") && f.Int(s_.health, -kAny - 1, kAny, "health") &&
               f.Int(s_.score, -kAny - 1, kAny, "score") && f.Int(s_.kills, 0, kAny, "kills") &&
               f.Int(s_.wave, 0, kMaxWaves, "wave") && f.Int(s_.maxWave, 0, kAny, "maxwave") &&
               f.Flag(s_.lightningUsed, "lightning") && f.Done();
    }
    bool Spawner(Fields& f) {
        SpawnerProgress& p = s_.spawner;
        return f.Int(p.count, 0, 1, "count") && f.Flag(p.releasing, "releasing") && f.Flag(p.countingIn, "counting in") &&
               f.Real(p.holdLeft, "hold", -1) && f.Flag(p.nextWaveShown, "next wave") && f.Real(p.timeUp, "clock") &&
               f.Done();
    }
    // Both values are read into locals and pushed together, which keeps the two lists equally
    // long; a refused line adds to neither.
    bool Slot(Fields& f, std::string& error) {
        if (!Room(s_.spawner.released.size(), kMaxSlots, "wave slots", error)) return false;
        float since = 0;
        int released = 0;
        if (!f.Real(since, "since release") || !f.Int(released, 0, 1000000, "released") || !f.Done()) return false;
        s_.spawner.sinceRelease.push_back(since);
        s_.spawner.released.push_back(released);
        return true;
    }
    // Checks the form of the line only. Whether the slot, the kind and the level exist is settled
    // against the scene when the snapshot is restored.
    bool Tower(Fields& f, std::string& error) {
        if (!Room(s_.towers.size(), kMaxTowers, "towers", error)) return false;
        SavedTower t;
        std::string priority;
        if (!f.Int(t.slot, 0, kMaxTowers, "slot") || !f.Word(t.kind, "kind") || !f.Int(t.level, 0, 100, "tower level") ||
            !f.Word(priority, "target priority") || !f.Done())
            return false;
        // Parsed after Done, so a missing or surplus field is reported ahead of an unknown
        // priority.
        std::optional<TargetPriority> parsed = ParseTargetPriority(priority);
        if (!parsed) {
            error = "target priority: '" + Shown(priority) + "' is none of nearest, first, last, strongest";
            return false;
        }
        t.priority = *parsed;
        s_.towers.push_back(std::move(t));
        return true;
    }
    bool Enemy(Fields& f, std::string& error) {
        if (!Room(s_.enemies.size(), kMaxEnemies, "enemies", error)) return false;
        // Filled apart and appended only when the whole line is good. The lower limit on max
        // health is just above zero, so 0 is refused there, while both speeds may be 0.
        SavedEnemy e;
        bool ok = f.Word(e.kind, "kind") && f.Int(e.path, 0, 5, "path") && f.Int(e.waypoint, 0, 100000, "waypoint") &&
                  f.Real(e.x, "x") && f.Real(e.y, "y") && f.Real(e.z, "z") && f.Real(e.health, "health") &&
                  f.Real(e.maxHealth, "max health", 1e-6f) && f.Real(e.speed, "speed", 0) &&
                  f.Real(e.speedDefault, "unslowed speed", 0) && f.Int(e.beginMove, 0, 1, "moving") &&
                  f.Real(e.healthShownFor, "health shown") && f.Done();
        if (ok) s_.enemies.push_back(std::move(e));
        return ok;
    }
    bool Shot(Fields& f, std::string& error) {
        if (!Room(s_.shots.size(), kMaxShots, "shots", error)) return false;
        SavedShot s;
        // A target of -1 means no enemy. The upper limit is only a rough one, because enemy lines
        // may still follow; CheckWhole compares it with the real count.
        bool ok = f.Word(s.kind, "kind") && f.Real(s.x, "x") && f.Real(s.y, "y") && f.Real(s.targetX, "target x") &&
                  f.Real(s.targetY, "target y") && f.Int(s.target, -1, kMaxEnemies, "target") &&
                  f.Int(s.damage, -1000000000, 1000000000, "damage") && f.Done();
        if (ok) s_.shots.push_back(std::move(s));
        return ok;
    }
    // Asked before a record is added: with 199 towers the 200th still fits, with 200 the next is
    // refused.
    static bool Room(std::size_t count, std::size_t most, const char* what, std::string& error) {
        if (count < most) return true;
        error = std::string("more ") + what + " than a level holds (" + std::to_string(most) + ")";
        return false;
    }

    LevelSnapshot& s_;
};

// Whole-save rules no single line can check.
std::string CheckWhole(const LevelSnapshot& s, bool sawLevel, bool sawState, bool sawSpawner) {
    // Without these flags a save lacking one of the three lines would pass with that part left at
    // its defaults.
    if (!sawLevel || !sawState || !sawSpawner) return "the level, state and spawner lines are not all there";
    // The last wave itself is allowed: of 10 waves, 10 passes and 11 is refused.
    if (s.wave > s.waves) return "wave " + std::to_string(s.wave) + " is beyond the level's " + std::to_string(s.waves);
    // With 3 enemies the targets 0 to 2 pass, and so does -1.
    for (const SavedShot& shot : s.shots)
        if (shot.target >= static_cast<int>(s.enemies.size())) return "a shot aims at enemy " + std::to_string(shot.target) + ", which is not there";
    return "";
}

}  // namespace

// Leaves out the space and the line break above all, since either would split a name in two when
// read back. The explicit ranges keep the test to ASCII whatever the locale.
bool IsSnapshotWord(std::string_view word) {
    if (word.empty() || word.size() > kMaxWord) return false;
    for (char c : word) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '-' && c != '.' && c != '(' && c != ')') return false;
    }
    return true;
}

// Writes names as they are, so the caller must have passed them through IsSnapshotWord; one with a
// space would make a line that ReadSnapshot refuses. Flags are written as 0 or 1, which is all
// Fields::Flag takes.
std::string WriteSnapshot(const LevelSnapshot& s) {
    Writer w;
    w.Word(kHeader).Int(LevelSnapshot::kFormat).End();
    w.Word("level").Int(s.level).Int(s.grade).Int(s.waves).Word(s.loadout.empty() ? "-" : s.loadout).End();
    w.Word("state").Int(s.money).Int(s.health).Int(s.score).Int(s.kills).Int(s.wave).Int(s.maxWave).Int(s.lightningUsed).End();
    const SpawnerProgress& p = s.spawner;
    w.Word("spawner").Int(p.count).Int(p.releasing).Int(p.countingIn).Real(p.holdLeft).Int(p.nextWaveShown).Real(p.timeUp).End();
    // Stops at the shorter list, so a slot line has both its values.
    for (std::size_t i = 0; i < p.released.size() && i < p.sinceRelease.size(); ++i)
        w.Word("slot").Real(p.sinceRelease[i]).Int(p.released[i]).End();
    for (const SavedTower& t : s.towers) w.Word("tower").Int(t.slot).Word(t.kind).Int(t.level).Word(TargetPriorityName(t.priority)).End();
    for (const SavedEnemy& e : s.enemies)
        w.Word("enemy").Word(e.kind).Int(e.path).Int(e.waypoint).Real(e.x).Real(e.y).Real(e.z).Real(e.health)
            .Real(e.maxHealth).Real(e.speed).Real(e.speedDefault).Int(e.beginMove).Real(e.healthShownFor).End();
    for (const SavedShot& shot : s.shots)
        w.Word("shot").Word(shot.kind).Real(shot.x).Real(shot.y).Real(shot.targetX).Real(shot.targetY).Int(shot.target)
            .Int(shot.damage).End();
    w.Word("end").End();
    return w.text;
}

// Returns at the first refusal with no snapshot, so a partly filled one never reaches the caller.
// Only the first and last lines have fixed places; the others may come in any order.
SnapshotRead ReadSnapshot(std::string_view text) {
    if (text.size() > kMaxText) return {std::nullopt, "longer than a level save can be"};
    LevelSnapshot snapshot;
    Reader reader(snapshot);
    bool sawLevel = false, sawState = false, sawSpawner = false, ended = false;
    int number = 0;
    for (std::size_t at = 0; at < text.size() && !ended;) {
        std::size_t eol = text.find('\n', at);
        // The last line needs its line break as well: a text ending in "end" without one is
        // refused as cut off.
        if (eol == std::string_view::npos) return {std::nullopt, "line " + std::to_string(number + 1) + ": cut off"};
        std::string_view line = text.substr(at, eol - at);
        at = eol + 1;
        ++number;
        std::vector<std::string_view> words = Split(line);
        std::string error;
        if (number == 1) {
            // The format is compared as text, so another spelling of the same number, such as one
            // with a leading zero, does not match.
            if (words.size() != 2 || words[0] != kHeader || words[1] != std::to_string(LevelSnapshot::kFormat))
                return {std::nullopt, "line 1: not a level save of format " + std::to_string(LevelSnapshot::kFormat)};
            continue;
        }
        if (words.empty()) return {std::nullopt, "line " + std::to_string(number) + ": empty"};
        if (words[0] == "end") {
            // at already stands past this line's break, so equality with the size means that not
            // one byte follows.
            ended = words.size() == 1 && at == text.size();
            if (!ended) return {std::nullopt, "line " + std::to_string(number) + ": something follows the end"};
            continue;
        }
        sawLevel |= words[0] == "level";
        sawState |= words[0] == "state";
        sawSpawner |= words[0] == "spawner";
        std::string_view kind = words[0];
        Fields fields(std::vector<std::string_view>(words.begin() + 1, words.end()), error);
        if (!reader.Line(kind, fields, error))
            return {std::nullopt, "line " + std::to_string(number) + " (" + Shown(kind) + "): " + error};
    }
    // Reached when the text stops at a line's end but before "end", and for an empty text, where
    // the loop never runs.
    if (!ended) return {std::nullopt, "the save is cut off before its end"};
    if (std::string error = CheckWhole(snapshot, sawLevel, sawState, sawSpawner); !error.empty()) return {std::nullopt, error};
    return {std::move(snapshot), ""};
}

}  // namespace holdout
