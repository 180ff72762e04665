#pragma once
// The pieces the game's screens are composed of: panels, labels, buttons with a caption or an
// icon, each placed by anchor and offset inside its parent.

#include <string>

#include "platform/core/Vec2.h"
#include "platform/render/Color.h"

namespace holdout {

class Button;
class GameObject;
class Label;
class Transform;

// Where a part sits: the anchor point in its parent (0..1 each way) and the offset from it.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
};

namespace ui {

inline constexpr Color kDarkText = Color::Rgb(52, 36, 22);
inline constexpr Color kLightText = Color::Rgb(255, 248, 231);
inline constexpr Color kGold = Color::Rgb(255, 214, 92);

GameObject& Part(const std::string& name, Transform& parent, const Place& place);
// A sprite over the rectangle ("ui/panel"); an empty sprite fills it with `color`.
GameObject& Panel(const std::string& name, Transform& parent, const Place& place, const std::string& sprite,
                  Color color = Color::White());
// A full-screen dimmer behind a dialog; it also takes the taps meant for the level behind.
GameObject& Shade(const std::string& name, Transform& parent, int alpha = 150);
Label& Text(const std::string& name, Transform& parent, const Place& place, const std::string& text, float fontSize,
            Color color = kLightText);
Button& CaptionButton(const std::string& name, Transform& parent, const Place& place, const std::string& sprite,
                      const std::string& caption);
// The label a CaptionButton made for its caption.
Label& CaptionOf(const Button& button);
Button& IconButton(const std::string& name, Transform& parent, const Place& place, const std::string& icon,
                   const std::string& sprite = "ui/button_round");

}  // namespace ui
}  // namespace holdout
