/*
 * Decides from stored profile counters alone which rewards wait to be collected; an achievement's
 * list index is its id, so reordering the list would attach collected marks to other achievements.
 */
#include "profile/Achievement.h"

#include "platform/store/ProfileStore.h"

namespace holdout {

std::string CollectedKey(int id) { return "Achi" + std::to_string(id); }

bool ReadyToCollect(const Achievement& achievement, int id) {
    return ProfileStore::ReadInt(CollectedKey(id)) == 0 && ProfileStore::ReadInt(achievement.key) >= achievement.totalProgress;
}

int CountReady(std::span<const Achievement> achievements) {
    int ready = 0;
    for (std::size_t i = 0; i < achievements.size(); ++i)
        if (ReadyToCollect(achievements[i], static_cast<int>(i))) ++ready;
    return ready;
}

}  // namespace holdout
