#pragma once
// The level map: a scrolling meadow with the twenty levels along a drawn route, the star total,
// the map's buttons and the difficulty panel. Built hidden; the title shows it.

namespace holdout {

class Button;
class SelectLevel;
class Transform;

struct LevelMapParts {
    SelectLevel& map;
    Button& btn_Infor;  // opens the info pages, which another screen builds
};

LevelMapParts BuildLevelMap(Transform& canvas);

}  // namespace holdout
