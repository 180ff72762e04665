#pragma once
// The stars of one level button: as many of its three star images as the best grade won there
// ("StarLevel_" + level). It only switches stars on; the scene starts them hidden.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class StarLevel final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    void updateStar();

    // Scene data.
    int level = 0;  // level index, 0 to 19
    ObjectRef obj1, obj2, obj3;

    int value = 0;  // stars read from the profile when last shown
};

}  // namespace holdout
