#pragma once
// One achievement: a goal over a profile counter ("KillGolem" reaching 50) and the coins it pays.
// Its id is its index in the panel's list; "Achi" + id is 1 once the reward has been collected.

#include <span>
#include <string>

namespace holdout {

struct Achievement {
    std::string infor1;  // the title, also the text before the progress figures
    std::string infor2;  // the text after them
    std::string key;     // the profile int that measures progress
    int money = 0;       // coin reward
    int totalProgress = 0;
};

// "Achi" + id: 1 once collected, 0 before.
std::string CollectedKey(int id);
// The counter has reached the target and the reward is still waiting.
bool ReadyToCollect(const Achievement& achievement, int id);
// How many rewards of the list are ready to collect (the menu badge).
int CountReady(std::span<const Achievement> achievements);

}  // namespace holdout
