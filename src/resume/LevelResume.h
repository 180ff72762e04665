#pragma once
// The level save: a level in play kept in the profile (LevelSaveSlot) so that the next start can
// offer it on the title, and handed to the level scene once the player takes it up. A save that
// another game version wrote, or one that cannot be read, is dropped with a line in the log.

#include <optional>

#include "menus/LevelResumeOffer.h"
#include "resume/LevelSnapshot.h"

namespace holdout {

class LevelResume final : public LevelResumeOffer {
public:
    static LevelResume& Instance();

    std::optional<Waiting> Pending() override;
    // Also sets the level, grade and loadout the level scene reads as it is built.
    int Accept() override;
    void Decline() override;

    // For the level scene `level` once its parts have started: the accepted save, handed out once.
    std::optional<LevelSnapshot> TakeAccepted(int level);

    // Replaces the kept save; false (said in the log) when it could not be kept.
    static bool Keep(const LevelSnapshot& snapshot);
    static void Drop();

private:
    static std::optional<LevelSnapshot> Read();

    std::optional<LevelSnapshot> accepted_;
};

}  // namespace holdout
