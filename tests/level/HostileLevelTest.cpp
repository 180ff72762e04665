// Hostile level files: each case once crashed the reader, stalled or slowed a level without a
// word, or read a value other than the one written.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"

namespace holdout {
namespace {

using nlohmann::json;

// A small level that loads as it stands, so a refusal in a test comes from the one member that
// test changed.
json Level() {
    return json::parse(R"({
        "scenesValue": 4, "MONEYLevel": [400, 350, 300], "HeathLevel": [20, 15, 10],
        "waypoints": [[0, 0], [10, 0], [10, 5]], "slots": [[2, 2], [4, 2]],
        "waves": [{"enemyTemplate": ["1Enemy"], "spawnInterval": [1.5], "maxEnemies": [10], "numberWave": [1]}]
    })");
}

// The level with the member at `pointer` set to `raw`, JSON text that nlohmann::json could not hold itself.
std::string WithRaw(const char* pointer, const std::string& raw) {
    // The marker is dumped as a quoted string and then replaced together with its quotes, 7
    // characters in all, so `raw` lands in the text as a bare JSON value. A member the level
    // lacks, such as /timeUp, is created first.
    json doc = Level();
    doc[json::json_pointer(pointer)] = "@raw@";
    std::string text = doc.dump();
    return text.replace(text.find("\"@raw@\""), 7, raw);
}

json Copies(const json& item, std::size_t n) { return json(std::vector<json>(n, item)); }

// One slot of a wave repeated `n` times.
json WaveOf(std::size_t n) {
    // The four lists must have the same length, as a wave holds one entry per slot in each;
    // otherwise the length check would refuse the wave before the cap is reached.
    return {{"enemyTemplate", Copies("1Enemy", n)}, {"spawnInterval", Copies(1, n)}, {"maxEnemies", Copies(1, n)},
            {"numberWave", Copies(1, n)}};
}

// Replaces the member at `pointer` or adds it if the object has none, which is how the misspelt
// spawnIntervall gets in.
std::string WithMember(const char* pointer, json value) {
    json doc = Level();
    doc[json::json_pointer(pointer)] = std::move(value);
    return doc.dump();
}

TEST(HostileLevels, AreRefusedNamingTheFileAndField) {
    struct Case {
        const char* fault;
        std::string text;
        std::string error;  // the start of the refusal
    };
    // The numbers sit just past what a type can hold. 1e400 is too large for a double, so the JSON
    // parser itself refuses it, while 1e39 fits a double but not a float. 4294967297 is 2^32 + 1,
    // whose low 32 bits read 1, a value inside the range; 18446744073709551615 is 2^64 - 1, which
    // reads -1 as a signed number. The 150 equal slots stay under the cap of 200, so only the
    // check for duplicates can refuse them.
    const Case cases[] = {
        {"1e400 aborted start-up", WithRaw("/timeUp", "1e400"), "level09.json: is not valid JSON: number overflow"},
        {"a spawn interval of 1e39 stalled the level with no message", WithRaw("/waves/0/spawnInterval/0", "1e39"),
         "level09.json: waves[0].spawnInterval[0]: must be a number from -3.4e38 to 3.4e38"},
        {"a waypoint at 1e39 became infinity", WithRaw("/waypoints/1/0", "-1e39"),
         "level09.json: waypoints[1][0]: must be a number from"},
        {"an int that wraps (4294967297 reads 1)", WithRaw("/waves/0/maxEnemies/0", "4294967297"),
         "level09.json: waves[0].maxEnemies[0]: must be between 0 and 10000"},
        {"a huge unsigned that wraps to -1", WithRaw("/timeBetweenWaves", "18446744073709551615"),
         "level09.json: timeBetweenWaves: must be between 1 and 600"},
        {"deep nesting", WithRaw("/title", std::string(5000, '[') + std::string(5000, ']')),
         "level09.json: nests lists and objects more than 64 deep"},
        {"a misspelt member was ignored", WithMember("/waves/0/spawnIntervall", json::array({2})),
         "level09.json: waves[0].spawnIntervall: unknown field"},
        {"3,000 copies of one slot took 30 s and 1.2 GB", WithMember("/slots", Copies(json::array({2, 2}), 3000)),
         "level09.json: slots: has 3000 entries, more than the 200 a level may hold"},
        {"copies of one slot under the cap still cost the square of their number",
         WithMember("/slots", Copies(json::array({2, 2}), 150)), "level09.json: slots[1]: is the same place as slots[0]"},
        {"30,000 slots in one wave", WithMember("/waves/0", WaveOf(30000)),
         "level09.json: waves[0].enemyTemplate: has 30000 entries, more than the 50 a level may hold"},
        {"thousands of waves", WithMember("/waves", Copies(WaveOf(1), 3000)),
         "level09.json: waves: has 3000 entries, more than the 200 a level may hold"},
        {"a path of endless waypoints", WithMember("/waypoints", Copies(json::array({1, 1}), 600)),
         "level09.json: waypoints: has 600 entries, more than the 500 a level may hold"},
    };
    for (const Case& c : cases) {
        std::string error = ParseLevel(c.text, "level09.json").error;
        // Only the start is compared, because some expected texts stop before the limits or the
        // JSON library's own wording.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.fault << "\n" << error;
    }
}

// Lists exactly at their caps must still load, so the caps are inclusive: changing a check from
// "more than" to "at least" would fail here.
TEST(HostileLevels, TheCapsLeaveRoomForEveryRealLevel) {
    json doc = Level();
    json slots = json::array();
    // Each slot gets its own x, since two slots in the same place are refused.
    for (std::size_t i = 0; i < LevelData::kMaxSlots; ++i) slots.push_back({static_cast<int>(i), 0});
    doc["slots"] = slots;
    doc["waves"] = Copies(WaveOf(LevelData::kMaxWaveSlots), LevelData::kMaxWaves);
    LevelLoad load = ParseLevel(doc.dump(), "level09.json");
    EXPECT_EQ(load.error, "");
    // An empty error is not enough: the sizes show that nothing was dropped on the way to the cap.
    EXPECT_EQ(load.level.slots.size(), LevelData::kMaxSlots);
    EXPECT_EQ(load.level.waves.size(), LevelData::kMaxWaves);
}

}  // namespace
}  // namespace holdout
