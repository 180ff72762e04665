#pragma once
// A build played step by step as the money allows: the campaign bot's plans and the level
// benchmarks build their towers through it.

#include <cstddef>
#include <vector>

namespace holdout {

class Control;

// A tower type number to build on a slot, or 0 to upgrade the tower standing there.
struct BuildStep {
    int type = 0;
    int slot = 0;  // 1-based, as the slots are named on the map (Slot1, Slot2, ...)
};

// Takes the next steps while the money covers them; a step that can never happen (its slot taken
// or missing, no tower to upgrade or one at its last level) is passed over.
class BuildPlayer {
public:
    explicit BuildPlayer(const std::vector<BuildStep>& steps) : steps_(steps) {}

    void Act(Control& control);
    // Steps taken or passed over so far.
    std::size_t done() const { return next_; }

private:
    const std::vector<BuildStep>& steps_;
    std::size_t next_ = 0;
};

}  // namespace holdout
