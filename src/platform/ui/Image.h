#pragma once
// A sprite stretched over the rectangle, or a plain filled rectangle when it has no sprite.

#include <string>

#include "platform/ui/Graphic.h"

namespace holdout {

class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(std::string spriteName, Color tintColor = Color::White()) : sprite(std::move(spriteName)) {
        color = tintColor;
    }

    void Draw(Renderer& renderer, const RectFrame& frame) override;

    std::string sprite;  // name under assets/sprites/ without ".svg"
    bool preserveAspect = false;
    Vec2 spriteAspect{1, 1};  // width : height of the sprite's art, used with preserveAspect
};

}  // namespace holdout
