// The level save's text: a whole snapshot reads back exactly as written, and anything that is
// not a whole save of this format is refused with the line and the reason.
#include <gtest/gtest.h>

#include <string>

#include "resume/SnapshotText.h"

namespace holdout {
namespace {

// A level in mid-play with values that are easy to lose in text: negative numbers, and floats such
// as 0.30000001f and 1.0f / 3 that need many digits. The refusal cases below search its written
// form for pieces such as "state -12" and "17.5 60", so changing a value here means changing them
// as well.
LevelSnapshot Sample() {
    LevelSnapshot s;
    s.level = 7;
    s.grade = 3;
    s.loadout = "1300a";
    s.money = -12;
    s.health = 4;
    s.score = 1234;
    s.kills = 56;
    s.wave = 2;
    s.maxWave = 10;
    s.waves = 10;
    s.lightningUsed = true;
    s.spawner = {0, true, false, -1, true, 0.1f, {0.30000001f, 2.5f}, {3, 0}};
    // Gun7 leaves its priority at the default, which is written as "nearest"; the tower cases
    // below look for that word.
    s.towers = {{0, "Gun1", 2, TargetPriority::Strongest}, {5, "Gun7", 0}};
    s.enemies = {{"1Enemy", 2, 3, -4.125f, 1.0f / 3, -2, 17.5f, 60, 0.45f, 0.9f, 1, 0.25f},
                 {"8Enemy", 0, 0, 9.75f, -3, 2, 200, 200, 0.5f, 0.5f, 0, 0}};
    // The target counts into enemies: with two of them, 0 and 1 are there, 2 is refused, and -1 is
    // accepted though it points at none.
    s.shots = {{"Bullet1_Level1", 1, 2, 3.5f, 4, 1, 8}, {"Canon_Bullet", 0, 0, 1, 1, -1, 30}};
    return s;
}

TEST(SnapshotText, ASnapshotReadsBackExactlyAsWritten) {
    LevelSnapshot s = Sample();
    SnapshotRead read = ReadSnapshot(WriteSnapshot(s));
    ASSERT_TRUE(read.snapshot) << read.error;
    const LevelSnapshot& r = *read.snapshot;
    // Equal texts alone would not show digits lost in the first write, since the rounded value
    // would be written the same way again. The checks below therefore compare values with the
    // original.
    EXPECT_EQ(WriteSnapshot(r), WriteSnapshot(s));
    EXPECT_EQ(r.loadout, "1300a");
    EXPECT_EQ(r.spawner.sinceRelease, s.spawner.sinceRelease);
    EXPECT_EQ(r.enemies[0].y, 1.0f / 3);  // floats to the last bit
    EXPECT_EQ(r.shots[1].target, -1);
    EXPECT_EQ(r.towers[0].priority, TargetPriority::Strongest);

    LevelSnapshot empty = Sample();
    // A level may have no towers, enemies or shots, and an empty loadout must read back as empty
    // and not as a missing field.
    empty.loadout.clear();
    empty.towers.clear();
    empty.enemies.clear();
    empty.shots.clear();
    read = ReadSnapshot(WriteSnapshot(empty));
    ASSERT_TRUE(read.snapshot) << read.error;
    EXPECT_EQ(read.snapshot->loadout, "");
}

// Changes only the first match. If there is none, it records a failure and returns the text
// unchanged, so a case whose pattern has gone stale is reported by that pattern.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SnapshotText, AnythingButAWholeSaveIsRefusedWithTheLineAndTheReason) {
    const std::string good = WriteSnapshot(Sample());
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // Apart from the empty text, each case spoils one valid save in one place. "4 1 8" ends the
    // first shot, so "4 2 8" aims it at a third enemy where there are two. "1234 56 2 10" holds
    // score, kills, wave and last wave, so 11 in third place goes past 10.
    const Case cases[] = {
        {"empty", "", "cut off"},
        {"another format", Replaced(good, "holdout-level-save 1", "holdout-level-save 2"), "line 1: not a level save of format 1"},
        {"cut off mid-line", good.substr(0, good.size() / 2), "cut off"},
        {"no end line", Replaced(good, "end\n", ""), "cut off before its end"},
        {"after the end", good + "tower 1 Gun1 0 nearest\n", "something follows the end"},
        {"an unknown part", Replaced(good, "tower 0", "castle 0"), "'castle' is no part of a level save"},
        {"a level beyond 20", Replaced(good, "level 7", "level 21"), "line 2 (level): level: '21' is not a whole number from 1 to 20"},
        {"not a number", Replaced(good, "state -12", "state 12x"), "money: '12x' is not a whole number"},
        {"beyond 32 bits", Replaced(good, "state -12", "state 99999999999"), "money"},
        {"not finite", Replaced(good, "-4.125", "nan"), "x: 'nan' is not a number in range"},
        {"a field missing", Replaced(good, "tower 5 Gun7 0 nearest", "tower 5 Gun7 0"), "target priority is missing"},
        {"a field too many", Replaced(good, "tower 5 Gun7 0 nearest", "tower 5 Gun7 0 nearest 0"), "more fields than its kind has"},
        {"an unknown priority", Replaced(good, "tower 5 Gun7 0 nearest", "tower 5 Gun7 0 random"), "target priority: 'random' is none of nearest, first, last, strongest"},
        {"a name with odd bytes", Replaced(good, "Gun7", "Gun\x01\xff"), "kind: 'Gun?" "?' is not a name"},
        {"a shot at no enemy", Replaced(good, "4 1 8", "4 2 8"), "a shot aims at enemy 2, which is not there"},
        {"a wave beyond the level", Replaced(good, "1234 56 2 10", "1234 56 11 10"), "wave 11 is beyond the level's 10"},
        {"no state", Replaced(good, "state -12 4 1234 56 2 10 1\n", ""), "lines are not all there"},
        {"zero health bar", Replaced(good, "17.5 60", "17.5 0"), "max health"},
    };
    for (const Case& c : cases) {
        SnapshotRead read = ReadSnapshot(c.text);
        EXPECT_FALSE(read.snapshot) << c.what;
        // Looks only for a part of the message, so the wording around it may change, but the
        // reason must be there.
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    }
}

}  // namespace
}  // namespace holdout
