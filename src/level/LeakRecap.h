#pragma once
// The defeat screen's recap of what reached the goal: a line per wave with the kinds that got
// through and how many, and the one-line hint drawn from the results table. It fills itself when
// the screen opens and follows the results while it shows.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Label;

class LeakRecap final : public Component {
public:
    void OnEnable() override;
    void Update() override;

    // Scene data: the recap's lines, top to bottom, and the hint.
    std::vector<Ref<Label>> lines;
    Ref<Label> hint;

private:
    int shownRevision_ = -1;
};

}  // namespace holdout
