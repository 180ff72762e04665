#pragma once
// What the title asks of the level save: is a level in play waiting to be taken up again, and
// the player's answer. The game's level-save service implements it.

#include <optional>

namespace holdout {

class LevelResumeOffer {
public:
    struct Waiting {
        int level = 0;  // 1 to 20
        int wave = 0;   // counted from 1
        int waves = 0;
    };

    virtual ~LevelResumeOffer() = default;
    // The level waiting, or nothing (a save another version wrote, or a damaged one, is dropped).
    virtual std::optional<Waiting> Pending() = 0;
    // Taken up: the build index of the level scene to load, which will play on from the save;
    // 0 when the save can no longer be read.
    virtual int Accept() = 0;
    // Turned down: the save is gone.
    virtual void Decline() = 0;
};

}  // namespace holdout
