/*
 * Turns a level's JSON into LevelData or into one error message. LoadLevel reads the text and
 * passes it to ParseLevel, which has ReadLevel take the known fields through a FieldReader and
 * then rejects whatever was left unread. The helpers share one error list and put a filler value
 * where a field fails, so reading can go on; fillers never reach the caller, because a single
 * error swaps the whole level for an empty one. Paths must be read before waves, since each wave's
 * path selectors are checked against the number of paths.
 */
#include "level/LevelData.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/templates/DataFile.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

using nlohmann::json;

// Each check records its problem on the reader and gives nothing back; reading goes on, and the
// first problem recorded is the one the level is refused for.
std::string At(std::string_view key, std::size_t i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

// Both bounds are allowed values. A number written as 5.0 is a float to the JSON library and is
// refused, and one that DataInt cannot deliver is reported as out of range.
std::optional<int> Int(FieldReader& f, const json& v, const std::string& field, int min, int max) {
    if (!v.is_number_integer()) {
        f.Fail(field, "must be a whole number");
        return std::nullopt;
    }
    std::optional<int> n = DataInt(v);
    if (!n || *n < min || *n > max) {
        f.Fail(field, "must be between " + std::to_string(min) + " and " + std::to_string(max));
        return std::nullopt;
    }
    return n;
}

// A number a float holds: 1e39 would become infinity and stall whatever waits on it.
std::optional<float> Number(FieldReader& f, const json& v, const std::string& field) {
    if (!v.is_number()) {
        f.Fail(field, "must be a number");
        return std::nullopt;
    }
    std::optional<float> d = DataFloat(v);
    if (!d) f.Fail(field, "must be a number from -3.4e38 to 3.4e38");
    return d;
}

std::optional<float> Positive(FieldReader& f, const json& v, const std::string& field) {
    std::optional<float> d = Number(f, v, field);
    // Zero is refused along with negative numbers; the negated test would also catch a NaN, which
    // d <= 0 would let through.
    if (d && !(*d > 0)) {
        f.Fail(field, "must be greater than 0");
        return std::nullopt;
    }
    return d;
}

std::optional<Waypoint> Point(FieldReader& f, const json& v, const std::string& field) {
    // The shape is checked in full before any conversion, so a wrong length or a non-number gets
    // one message about the whole point. With [3, 4] the depth z stays 0.
    bool numbers = v.is_array() && v.size() >= 2 && v.size() <= 3;
    for (std::size_t i = 0; numbers && i < v.size(); ++i) numbers = v[i].is_number();
    if (!numbers) {
        f.Fail(field, "must be [x, y] or [x, y, z]");
        return std::nullopt;
    }
    float xyz[3] = {};
    for (std::size_t i = 0; i < v.size(); ++i)
        if (std::optional<float> d = Number(f, v[i], field + "[" + std::to_string(i) + "]"))
            xyz[i] = *d;
        else
            return std::nullopt;
    return Waypoint{{xyz[0], xyz[1]}, xyz[2]};
}

// The list `key` with at least `minSize` entries and at most `maxSize`.
const json* List(FieldReader& f, std::string_view key, std::size_t minSize,
                 std::size_t maxSize = std::numeric_limits<std::size_t>::max()) {
    // A caller that gets a list back may index its first minSize entries without a further check;
    // in every other case the problem is already recorded and the result is null.
    const json* a = f.Take(key);
    if (!a) {
        f.Fail(key, "missing");
    } else if (!a->is_array()) {
        f.Fail(key, "must be a list");
    } else if (a->size() < minSize) {
        f.Fail(key, "needs at least " + std::to_string(minSize) + " entr" + (minSize == 1 ? "y" : "ies"));
    } else if (a->size() > maxSize) {
        f.Fail(key, "has " + std::to_string(a->size()) + " entries, more than the " + std::to_string(maxSize) +
                        " a level may hold");
    } else {
        return a;
    }
    return nullptr;
}

std::array<int, 3> PerGrade(FieldReader& f, std::string_view key) {
    std::array<int, 3> out{};
    // No maximum is passed, so four entries come back from List and get the clearer message below.
    // Fewer than three give null, and the zeros are returned.
    const json* a = List(f, key, 3);
    if (!a) return out;
    if (a->size() != 3) f.Fail(key, "needs exactly 3 entries (Easy, Medium, Hard)");
    for (std::size_t g = 0; g < 3 && g < a->size(); ++g) out[g] = Int(f, (*a)[g], At(key, g), 1, 1000000).value_or(0);
    return out;
}

// The first path has no number and the rest count from 2: p = 0 gives "waypoints", p = 1
// "waypoints2", p = 4 "waypoints5".
std::string PathKey(int p) { return p == 0 ? "waypoints" : "waypoints" + std::to_string(p + 1); }

void ReadPaths(FieldReader& f, LevelData& level) {
    for (int p = 0; p < LevelData::kMaxPaths; ++p) {
        std::string key = PathKey(p);
        // Only the first path is required. Reading ends at the first gap, so a "waypoints4"
        // without a "waypoints3" is never taken and is left for RejectUnread.
        if (p > 0 && !f.Has(key)) break;
        const json* a = List(f, key, 2, LevelData::kMaxWaypoints);
        if (!a) break;
        std::vector<Waypoint> path;
        // A bad point is dropped from the path, but its error is recorded, so the shortened path
        // is never used.
        for (std::size_t i = 0; i < a->size(); ++i)
            if (std::optional<Waypoint> w = Point(f, (*a)[i], At(key, i))) path.push_back(*w);
        level.paths.push_back(std::move(path));
    }
}

// A selector may only name a path the level has.
void CheckSelector(FieldReader& f, int selector, std::size_t paths, const std::string& field) {
    auto need = [&](std::size_t n) {
        if (paths < n)
            f.Fail(field, "selector " + std::to_string(selector) + " needs " + std::to_string(n) + " paths, the level has " +
                              std::to_string(paths));
    };
    // A selector that chooses between two paths needs the higher of them: 5 means path 3 or 4 and
    // so needs four. In a level with two paths, selector 3 is refused, while 0 and 8 to 99 pass.
    switch (selector) {
        case 1: need(1); break;
        case 2: case 7: need(2); break;
        case 3: need(3); break;
        case 4: case 5: need(4); break;
        case 6: need(5); break;
        default: break;  // the enemy keeps its template's path
    }
}

// ReadWave must have made sure that all four lists exist and reach past s, because they are
// indexed here unchecked. Each call adds exactly one entry to each of the wave's four lists, even
// for a bad value, so one index keeps meaning the same slot in all of them.
void ReadSlot(FieldReader& w, std::size_t s, std::size_t paths, WaveData& wave) {
    const json& name = (*w.Take("enemyTemplate"))[s];
    if (!name.is_string() || name.get<std::string>().empty()) w.Fail(At("enemyTemplate", s), "must be a template name");
    wave.enemyTemplate.push_back(name.is_string() ? name.get<std::string>() : "");
    wave.spawnInterval.push_back(Positive(w, (*w.Take("spawnInterval"))[s], At("spawnInterval", s)).value_or(0));
    wave.maxEnemies.push_back(Int(w, (*w.Take("maxEnemies"))[s], At("maxEnemies", s), 0, 10000).value_or(0));
    std::optional<int> selector = Int(w, (*w.Take("numberWave"))[s], At("numberWave", s), 0, 99);
    if (selector) CheckSelector(w, *selector, paths, At("numberWave", s));
    wave.numberWave.push_back(selector.value_or(0));
}

WaveData ReadWave(FieldReader& w, std::size_t paths) {
    WaveData wave;
    const json* templates = List(w, "enemyTemplate", 1, LevelData::kMaxWaveSlots);
    if (!templates) return wave;
    std::size_t n = templates->size();
    bool slotsAgree = true;
    for (const char* key : {"spawnInterval", "maxEnemies", "numberWave"}) {
        const json* list = List(w, key, 1, LevelData::kMaxWaveSlots);
        if (list && list->size() != n) w.Fail(key, "needs one entry per slot (" + std::to_string(n) + ")");
        slotsAgree = slotsAgree && list && list->size() == n;
    }
    // Keeps ReadSlot from reading past the end of a shorter list: three templates with two
    // intervals stop here, with the mismatch already recorded.
    if (!slotsAgree) return wave;
    for (std::size_t s = 0; s < n; ++s) ReadSlot(w, s, paths, wave);
    return wave;
}

void ReadWaves(FieldReader& f, LevelData& level) {
    // The returned list is not used; this call is for the size check, and ReadRecords then goes
    // through the entries, each with a reader of its own.
    if (!List(f, "waves", 1, LevelData::kMaxWaves)) return;
    f.ReadRecords("waves", [&level](FieldReader& w) { level.waves.push_back(ReadWave(w, level.paths.size())); });
}

void ReadTheme(FieldReader& f, LevelData& level) {
    const json* theme = f.Take("theme");
    // The theme is optional: without one the level keeps the default "fields".
    if (!theme) return;
    const std::vector<std::string>& known = LevelThemes();
    if (theme->is_string() && std::find(known.begin(), known.end(), theme->get<std::string>()) != known.end()) {
        level.theme = theme->get<std::string>();
        return;
    }
    std::string names;
    for (const std::string& t : known) names += (names.empty() ? "" : ", ") + t;
    f.Fail("theme", "must be one of " + names);
}

// Tower slots; one place holds one slot (copies of a slot would only pile up towers and their
// contacts, at a cost that grows with the square of their number).
void ReadSlots(FieldReader& f, LevelData& level) {
    const json* slots = List(f, "slots", 1, LevelData::kMaxSlots);
    if (!slots) return;
    std::map<std::pair<float, float>, std::size_t> seen;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        std::optional<Waypoint> slot = Point(f, (*slots)[i], At("slots", i));
        if (!slot) continue;
        // Places are compared by exact x and y with depth left out, so [1, 2] and [1, 2, 5] clash
        // while [1, 2] and [1, 2.1] do not. emplace keeps the first index, so a third copy is also
        // reported against the first.
        auto [first, fresh] = seen.emplace(std::pair(slot->position.x, slot->position.y), i);
        if (!fresh) f.Fail(At("slots", i), "is the same place as slots[" + std::to_string(first->second) + "]");
        level.slots.push_back(slot->position);
    }
}

LevelData ReadLevel(FieldReader& f) {
    LevelData level;
    if (const json* number = f.Take("scenesValue"))
        level.scenesValue = Int(f, *number, "scenesValue", 1, 20).value_or(0);
    else
        f.Fail("scenesValue", "missing");
    level.MONEYLevel = PerGrade(f, "MONEYLevel");
    level.HeathLevel = PerGrade(f, "HeathLevel");
    ReadPaths(f, level);
    ReadSlots(f, level);
    ReadWaves(f, level);
    if (const json* between = f.Take("timeBetweenWaves"))
        level.timeBetweenWaves = Int(f, *between, "timeBetweenWaves", 1, 600).value_or(level.timeBetweenWaves);
    // The mere presence of a valid timeUp makes the level timed; without the field it stays empty
    // and timed() is false.
    if (const json* timeUp = f.Take("timeUp")) level.timeUp = Positive(f, *timeUp, "timeUp");
    f.Read("KilledText", level.KilledText);
    f.Read("GridMap", level.GridMap);
    f.Read("music", level.music);
    f.Read("title", level.title);
    ReadTheme(f, level);
    return level;
}

// Needs at least one error, as front() on an empty vector is undefined. ParseDataObject and
// ReadDataFile must therefore record one whenever they give nothing back.
LevelLoad Refused(const std::vector<DataError>& errors) { return {{}, errors.front().Describe()}; }

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<std::string>& LevelThemes() {
    static const std::vector<std::string> themes{"fields", "desert", "snow", "night"};
    return themes;
}

LevelLoad ParseLevel(const std::string& jsonText, const std::string& fileName) {
    std::vector<DataError> errors;
    std::shared_ptr<const json> document = ParseDataObject(jsonText, fileName, errors);
    if (!document) return Refused(errors);
    FieldReader fields(*document, fileName, "", errors);
    LevelLoad result{ReadLevel(fields), ""};
    // Has to come after ReadLevel: a field counts as unknown only once every known one has been
    // taken.
    fields.RejectUnread();
    return errors.empty() ? result : Refused(errors);
}

LevelLoad LoadLevel(const std::string& path) {
    std::vector<DataError> errors;
    std::optional<std::string> text = ReadDataFile(path, errors);
    return text ? ParseLevel(*text, path) : Refused(errors);
}

std::string LevelFilePath(int levelNumber) {
    char name[32];
    // Pads to two digits: level 4 gives "levels/level04.json" and level 12 "levels/level12.json".
    std::snprintf(name, sizeof name, "levels/level%02d.json", levelNumber);
    return AssetPath(name);
}

}  // namespace holdout
