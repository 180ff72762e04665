/*
 * Works through the build steps from next_ on, skipping impossible ones and stopping at the first
 * the money does not cover.
 */
#include "campaign/BuildSteps.h"

#include "towers/Control.h"
#include "towers/TowerData.h"

namespace holdout {

void BuildPlayer::Act(Control& control) {
    while (next_ < steps_.size()) {
        const BuildStep& step = steps_[next_];
        control.index = step.slot - 1;
        if (step.type != 0) {
            control.countTower = step.type - 1;
            if (control.TowerOn(control.index) || !control.SlotUi(control.index)) {
                ++next_;
                continue;
            }
            // next_ stays put, so the next call tries this same step again and the order of the
            // plan is kept.
            if (!control.canPlaceTower()) return;
        } else {
            TowerData* tower = control.TowerOn(control.index);
            if (!tower || !tower->getNextLevel()) {
                ++next_;
                continue;
            }
            if (!control.canUpgradeTower()) return;
        }
        control.UpLevel();
        ++next_;
    }
}

}  // namespace holdout
