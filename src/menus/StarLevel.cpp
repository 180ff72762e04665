#include "menus/StarLevel.h"

#include <string>

#include "platform/store/ProfileStore.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void StarLevel::OnEnable() {
    value = ProfileStore::ReadInt("StarLevel_" + std::to_string(level));
    updateStar();
}

void StarLevel::Start() { updateStar(); }

void StarLevel::updateStar() {
    if (value < 1 || value > 3) return;  // no stars, or a value no victory writes
    SetShown(obj1, true);
    if (value >= 2) SetShown(obj2, true);
    if (value == 3) SetShown(obj3, true);
}

}  // namespace holdout
