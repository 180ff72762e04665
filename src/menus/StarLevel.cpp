#include "menus/StarLevel.h"

#include <string>

#include "menus/MenuUi.h"
#include "platform/store/ProfileStore.h"

namespace holdout {

void StarLevel::OnEnable() {
    value = ProfileStore::ReadInt("StarLevel_" + std::to_string(level));
    updateStar();
}

void StarLevel::Start() { updateStar(); }

void StarLevel::updateStar() {
    if (value < 1 || value > 3) return;  // no stars, or a value no victory writes
    ShowPart(obj1, true);
    if (value >= 2) ShowPart(obj2, true);
    if (value == 3) ShowPart(obj3, true);
}

}  // namespace holdout
