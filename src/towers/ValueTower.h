#pragma once
// The tower item dragged from the tower bar: which tower it builds and its two markers, green
// where it can be dropped and red where it cannot.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class ValueTower final : public Component {
public:
    void Awake() override;

    int valueTower = 0;  // tower-bar index of the tower it builds
    ObjectRef sideBlue;  // green marker
    ObjectRef sideRed;

    // Template data: the markers' child names.
    std::string sideBlueChild = "SideBlue";
    std::string sideRedChild = "SideRed";
};

}  // namespace holdout
