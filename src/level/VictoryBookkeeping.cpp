/*
 * Writes a won level into the profile by reading each stored value, comparing or adding, and
 * writing it back. Nothing here remembers earlier calls, so the caller must book each win once.
 */
#include "level/VictoryBookkeeping.h"

#include <string>

#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

void Add(const char* key, int amount) { ProfileStore::WriteInt(key, ProfileStore::ReadInt(key) + amount); }

// A level's stars are the highest grade it was won on; only a better grade adds to the total.
void BookStars(int level, int grade) {
    std::string key = "StarLevel_" + std::to_string(level);
    int stars = ProfileStore::ReadInt(key);
    if (stars >= grade) return;
    // Adds only the improvement: a level held at 1 star and won on grade 3 adds 2.
    Add("StarCount", grade - stars);
    ProfileStore::WriteInt(key, grade);
}

const char* WinCounter(int grade) {
    switch (grade) {
        case 1: return "WinEasy";
        case 2: return "WinMedium";
        case 3: return "WinHard";
        default: return nullptr;
    }
}

}  // namespace

int CoinsForScore(int score, int grade) {
    switch (grade) {
        // Whole-number division drops the remainder: a score of 1000 pays 27, 35 or 50 coins on
        // grades 1 to 3.
        case 1: return score / 36;
        case 2: return score / 28;
        case 3: return score / 20;
        default: return 0;
    }
}

int BookVictory(int level, int grade, int score) {
    BookStars(level, grade);
    // Only a win on the newest open level unlocks another: with 4 stored, winning level 4 stores
    // 5, while replaying level 2 changes nothing.
    if (level == ProfileStore::ReadInt("CountLevelPass")) ProfileStore::WriteInt("CountLevelPass", level + 1);
    int coins = CoinsForScore(score, grade);
    if (const char* counter = WinCounter(grade)) Add(counter, 1);
    Add("Money", coins);
    return coins;
}

}  // namespace holdout
