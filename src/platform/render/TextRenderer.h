#pragma once
// One line of plain text in the world, centred on its object (a floating "+10" over the map).
// It sorts with the sprites: by `sortingOrder`, then by depth.

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace holdout {

class TextRenderer final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::string text;
    float size = 0.4f;  // letter height in world units, before the object's scale
    Color color;
    bool bold = true;
    int sortingOrder = 0;
    float depth = 0;
};

}  // namespace holdout
