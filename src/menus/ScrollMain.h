#pragma once
// Scrolls the level map once, on its first frame, to the player's progress: past the tenth level
// the map moves to "CountLevelPass" / 60 of its width; before that it keeps its scene position.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class ScrollRect;

class ScrollMain final : public Component {
public:
    void Start() override;
    void Update() override;

    Ref<ScrollRect> scroll;  // the scroll view on the same object
    bool LerpH = true;       // the one-time positioning is still due
};

}  // namespace holdout
