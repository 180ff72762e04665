#pragma once
// Lays the upgrade shop out for the screen's shape. Where the screen is high enough (16:9 and
// anything squarer), the three tabs stand in a row under the title and the page under them, as
// built. On wider screens the tabs stand in a column down the left side and the page takes the
// width beside them, so that both fit under the title without overlapping.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class RectTransform;

class ShopLayout final : public Component {
public:
    void Update() override;

    std::array<Ref<RectTransform>, 3> tabs;      // each with its caption as child "Text"
    std::array<Ref<RectTransform>, 3> openMarks; // the frame behind each tab
    Ref<RectTransform> pages;                    // the page area
    Vec2 pageSize{1150, 500};                    // the page area as built, in canvas units

private:
    void Row(float width);
    void Column(float width, float height);

    int arranged_ = -1;  // 0 row, 1 column
    float width_ = 0, height_ = 0;
};

}  // namespace holdout
