#pragma once
// A thin bar under a scrolling list: its thumb shows how much of the list is in view and where,
// so the player sees there is more to the side.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class ScrollRect;

class ScrollHint final : public Component {
public:
    void Update() override;

    Ref<ScrollRect> scroll;  // horizontal
    ObjectRef thumb;         // a child of the track, this object
};

}  // namespace holdout
