#pragma once
// The menu's count of rewards ready to collect, as the achievements panel sees it: the panel asks
// for a recount when it closes. The menu's level state object carries it.

namespace holdout {

class AchievementBadge {
public:
    // Recounts the ready rewards shortly after and shows the count (hidden at 0).
    virtual void LoadAchi() = 0;

protected:
    ~AchievementBadge() = default;
};

}  // namespace holdout
