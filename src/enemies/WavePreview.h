#pragma once
// The strip that tells the player what comes next: while the wave spawner holds back the next
// wave (the count-in, the countdown between waves), the kinds of enemy that wave brings with
// their art and numbers, beside the seconds left.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Image;
class Label;
class WaveSpawner;

class WavePreview final : public Component {
public:
    struct Kind {
        ObjectRef root;  // shown for a kind the wave brings
        Ref<Image> art;
        Ref<Label> count;  // "x12"
    };

    void Update() override;

    // One enemy kind of a wave and how many of it the wave releases, in order of first release.
    struct Group {
        std::string enemyTemplate;
        int count = 0;
    };
    static std::vector<Group> GroupsOf(const WaveSpawner& spawner, int wave);

    // Scene data.
    Ref<WaveSpawner> spawner;
    ObjectRef strip;
    Ref<Label> countdown;  // the seconds left; the spawner's own between-waves label
    // The spawner writes `countdown` between waves itself (the wave variant); otherwise this does.
    bool spawnerCountsDown = true;
    std::vector<Kind> kinds;

private:
    void ShowWave(int wave);
    int shownWave_ = -1;
};

}  // namespace holdout
