#pragma once
// The upgrade shop's archive page: the player's records (kills, waves, wins and defeats, levels
// cleared, stars) read from the profile each time the page is shown.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;

class ArchivePage final : public Component {
public:
    struct Line {
        std::string key;  // the profile int shown
        int outOf = 0;    // above 0: shown as "value / outOf"
        Ref<Label> value;
    };

    void OnEnable() override;

    // Scene data.
    std::vector<Line> lines;
};

}  // namespace holdout
