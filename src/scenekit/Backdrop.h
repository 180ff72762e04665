#pragma once
// On a part that something else shows and hides (a clock that only appears once it runs): the
// plate drawn behind it comes and goes with it, so that no empty plate is ever left standing.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Backdrop final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    ObjectRef plate;  // a sibling made before the part, so that it is drawn under it
};

}  // namespace holdout
