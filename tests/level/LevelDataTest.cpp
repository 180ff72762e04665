/*
 * Checks that the level parser fills every kind of field from a good document and refuses a bad
 * one with a message that names the file and the field. The tests share one complete level; each
 * refusal case takes a fresh copy, changes a single member or adds a stray key, dumps it to text
 * and parses that. Because the rest of the copy is valid, the message must come from the changed
 * place.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"

namespace holdout {
namespace {

using nlohmann::json;

// Covers the optional forms too: a waypoint with a third number, a second path, and a wave slot
// with 0 enemies. That empty slot carries selector 7 although the level has only two paths, and
// the level still loads.
json GoodLevel() {
    return json::parse(R"({
        "scenesValue": 4, "title": "Crossroads", "music": "Level1", "theme": "snow",
        "MONEYLevel": [400, 350, 300], "HeathLevel": [20, 15, 10],
        "waypoints": [[0, 0], [10, 0, 1], [10, 5]],
        "waypoints2": [[0, 8], [10, 8]],
        "slots": [[2, 2], [4, 2]],
        "timeBetweenWaves": 4, "timeUp": 125.5, "KilledText": true, "GridMap": true,
        "waves": [{"enemyTemplate": ["1Enemy", "9Enemy"], "spawnInterval": [1.5, 3],
                   "maxEnemies": [10, 0], "numberWave": [1, 7]}]
    })");
}

TEST(LevelData, ReadsEveryField) {
    LevelLoad r = ParseLevel(GoodLevel().dump(), "level04.json");
    ASSERT_EQ(r.error, "");
    const LevelData& l = r.level;
    EXPECT_EQ(l.scenesValue, 4);
    EXPECT_EQ(l.MONEYLevel[2], 300);
    // "waypoints" and "waypoints2" become paths[0] and paths[1], in that order.
    ASSERT_EQ(l.paths.size(), 2u);
    EXPECT_EQ(l.paths[0][1].position, Vec2(10, 0));
    EXPECT_FLOAT_EQ(l.paths[0][1].z, 1);
    EXPECT_EQ(l.slots.size(), 2u);
    EXPECT_EQ(l.waves[0].enemyTemplate[1], "9Enemy");
    EXPECT_EQ(l.waves[0].maxEnemies[1], 0);
    EXPECT_EQ(l.timeBetweenWaves, 4);
    EXPECT_TRUE(l.timed());
    EXPECT_FLOAT_EQ(*l.timeUp, 125.5f);
    EXPECT_TRUE(l.KilledText && l.GridMap);
    EXPECT_EQ(l.theme, "snow");
    // With "theme" removed, the level must still load and fall back to "fields"; an unknown theme
    // is refused instead, as the "moon" case below shows.
    json plain = GoodLevel();
    plain.erase("theme");
    EXPECT_EQ(ParseLevel(plain.dump(), "level04.json").level.theme, "fields") << "a level without a theme is set in the fields";
}

TEST(LevelData, BadFilesNameFileAndField) {
    struct Case {
        const char* pointer;  // JSON pointer of the member to change
        json value;           // null removes it
        const char* error;
    };
    // Several cases depend on the rest of the good level. One spawn interval is too few because
    // the wave has two templates, and selector 5 fails because it needs 4 paths where the level
    // has 2. Indexes in the messages count from 0.
    const Case cases[] = {
        {"/scenesValue", nullptr, "scenesValue: missing"},
        {"/scenesValue", 21, "scenesValue: must be between 1 and 20"},
        {"/MONEYLevel", json::array({1, 2}), "MONEYLevel: needs at least 3 entries"},
        {"/HeathLevel/1", "ten", "HeathLevel[1]: must be a whole number"},
        {"/waypoints", nullptr, "waypoints: missing"},
        {"/waypoints/1", json::array({1}), "waypoints[1]: must be [x, y] or [x, y, z]"},
        {"/waypoints2", json::array({json::array({0, 0})}), "waypoints2: needs at least 2 entries"},
        {"/slots", json::array(), "slots: needs at least 1 entry"},
        {"/waves/0/spawnInterval", json::array({1}), "waves[0].spawnInterval: needs one entry per slot (2)"},
        {"/waves/0/spawnInterval/0", 0, "waves[0].spawnInterval[0]: must be greater than 0"},
        {"/waves/0/maxEnemies/0", -1, "waves[0].maxEnemies[0]: must be between 0 and 10000"},
        {"/waves/0/numberWave/0", 5, "waves[0].numberWave[0]: selector 5 needs 4 paths, the level has 2"},
        {"/waves/0/enemyTemplate/0", "", "waves[0].enemyTemplate[0]: must be a template name"},
        {"/timeBetweenWaves", 0, "timeBetweenWaves: must be between 1 and 600"},
        {"/timeUp", -3, "timeUp: must be greater than 0"},
        {"/GridMap", "yes", "GridMap: must be true or false"},
        {"/theme", "moon", "theme: must be one of fields, desert, snow, night"},
        {"/waypoints/0", json::array({1, 2, "deep"}), "waypoints[0]: must be [x, y] or [x, y, z]"},
        {"/waves/0", 3, "waves[0]: must be an object"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no earlier change can cause the refusal.
        json doc = GoodLevel();
        json::json_pointer ptr(c.pointer);
        // A JSON pointer cannot erase its own target, so the member is erased from its parent by
        // its last name. For "/scenesValue" the parent is the document itself. As null means
        // removal here, a case cannot set a member to a JSON null.
        if (c.value.is_null()) {
            doc[ptr.parent_pointer()].erase(ptr.back());
        } else {
            doc[ptr] = c.value;
        }
        std::string expected = std::string("level04.json: ") + c.error;
        // Compares only the start, so a message may go on after the expected text.
        EXPECT_EQ(ParseLevel(doc.dump(), "level04.json").error.substr(0, expected.size()), expected) << c.pointer;
    }
    // rfind with position 0 tests for a prefix: the JSON library's own description follows, and
    // its wording is not pinned here.
    EXPECT_EQ(ParseLevel("{oops", "level04.json").error.rfind("level04.json: is not valid JSON", 0), 0u);
    EXPECT_EQ(ParseLevel("[1]", "level04.json").error, "level04.json: must hold one JSON object");
    // A file that cannot be opened gives an error as well, under the full path that was asked for.
    EXPECT_EQ(LoadLevel("/nonexistent/level.json").error, "/nonexistent/level.json: cannot be read");
}

// A misspelt key would otherwise leave its field at the default: an untimed level, no kill count.
TEST(LevelData, UnknownKeysAreRefusedWithFileAndKey) {
    struct Case {
        const char* pointer;  // where the stray key goes
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {"", "timeup", "level04.json: timeup: unknown field"},
        {"", "Killedtext", "level04.json: Killedtext: unknown field"},
        {"", "waypoints4", "level04.json: waypoints4: unknown field"},  // no waypoints3 before it
        {"/waves/0", "maxEnemy", "level04.json: waves[0].maxEnemy: unknown field"},
    };
    for (const Case& c : cases) {
        json doc = GoodLevel();
        // An empty pointer means the whole document, so the key lands at the top level; "/waves/0"
        // puts it inside the first wave.
        doc[json::json_pointer(c.pointer)][c.key] = 60;
        // Compared in full, unlike the cases above, so the message must end after "unknown field".
        EXPECT_EQ(ParseLevel(doc.dump(), "level04.json").error, c.error) << c.key;
    }
}

}  // namespace
}  // namespace holdout
