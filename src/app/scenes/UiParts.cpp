/*
 * Makes the ui objects the screens are composed of, one step upon another: Part places a bare
 * object, Panel adds an Image to it, and the two button makers add a child and a Button to a
 * Panel. Text puts a Label on a Part. Shade does without Part, since it stretches over its parent
 * instead of sitting at a point.
 */
#include "app/scenes/UiParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout::ui {

GameObject& Part(const std::string& name, Transform& parent, const Place& place) {
    GameObject& part = CreateUiObject(name, parent, place.size);
    RectTransform& rect = *part.GetComponent<RectTransform>();
    // Both anchors on one point keep the part at its own size when the parent's changes; the
    // offset counts from there, so anchor {1, 1} with {-140, -58} lies inside the top right
    // corner.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.offset;
    return part;
}

GameObject& Panel(const std::string& name, Transform& parent, const Place& place, const std::string& sprite, Color color) {
    GameObject& panel = Part(name, parent, place);
    panel.AddComponent<Image>(sprite, color);
    return panel;
}

GameObject& Shade(const std::string& name, Transform& parent, int alpha) {
    GameObject& shade = CreateUiObject(name, parent);
    shade.GetComponent<RectTransform>()->Stretch();
    shade.AddComponent<Image>("", Color::Rgb(10, 12, 20, alpha));
    return shade;
}

Label& Text(const std::string& name, Transform& parent, const Place& place, const std::string& text, float fontSize, Color color) {
    Label& label = Part(name, parent, place).AddComponent<Label>(text, fontSize);
    label.color = color;
    return label;
}

Button& CaptionButton(const std::string& name, Transform& parent, const Place& place, const std::string& sprite,
                      const std::string& caption) {
    GameObject& object = Panel(name, parent, place, sprite);
    // One line, clear of the rounded ends: where the larger-text setting would not leave it so,
    // the caption keeps its own size.
    Vec2 room{place.size.x - 24, place.size.y};
    // The font follows the button's height: 76 high gives 76 * 0.42 = 31.92. The child's name
    // "Text" is what CaptionOf looks up.
    Text("Text", object.transform(), {{0.5f, 0.5f}, {0, 4}, room}, caption, place.size.y * 0.42f).wrap = false;
    return object.AddComponent<Button>();
}

// Takes a button made by CaptionButton; one from IconButton has no "Text" child to find.
Label& CaptionOf(const Button& button) { return *button.gameObject().transform().Find("Text")->gameObject().GetComponent<Label>(); }

Button& IconButton(const std::string& name, Transform& parent, const Place& place, const std::string& icon,
                   const std::string& sprite) {
    GameObject& object = Panel(name, parent, place, sprite);
    Panel("Icon", object.transform(), {{0.5f, 0.5f}, {}, place.size * 0.6f}, "icons/" + icon);
    return object.AddComponent<Button>();
}

}  // namespace holdout::ui
