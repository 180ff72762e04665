#pragma once
// The achievements as the menu's badge counts them: the achievements panel holds the list, the
// menu's level state object reads it through this without knowing the panel.

#include <span>

#include "profile/Achievement.h"

namespace holdout {

class AchievementList {
public:
    virtual std::span<const Achievement> Entries() const = 0;

protected:
    ~AchievementList() = default;
};

}  // namespace holdout
