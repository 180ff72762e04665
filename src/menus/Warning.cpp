#include "menus/Warning.h"

#include "level/LevelUi.h"

namespace holdout {

void Warning::Close() {
    PlayClickSound();
    Hide();
    ShowParent();
}

}  // namespace holdout
