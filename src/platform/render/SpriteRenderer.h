#pragma once
// Draws one sprite at its object's position, rotation and scale. Sprites are drawn by
// `sortingOrder` (higher on top), then by depth (farther first), then in the order enabled.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Color.h"

namespace holdout {

class SpriteRenderer final : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, Vec2 worldSize = {1, 1})
        : sprite(std::move(spriteName)), size(worldSize) {}

    void OnEnable() override;
    void OnDisable() override;

    std::string sprite;  // name under assets/sprites/ without ".svg"
    Vec2 size{1, 1};     // world units before the object's scale
    Color color;
    int sortingOrder = 0;
    float depth = 0;  // the game's z: larger is farther from the camera
    bool flipX = false;
    bool flipY = false;
    bool visible = true;
};

}  // namespace holdout
