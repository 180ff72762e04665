#pragma once
// The rectangle of a UI object inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle; `anchoredPosition` moves the pivot away from the anchors and `sizeDelta`
// adds to the size the anchors give, both in canvas units. The object's Transform scale scales the
// rectangle, and everything below it, about the pivot.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/Rect.h"

namespace holdout {

// A rectangle on screen and the pixels one canvas unit of its children measures there.
struct RectFrame {
    Rect rect;
    Vec2 unit{1, 1};
};

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Fills the parent: anchors at the corners, no offsets.
    void Stretch();
    Vec2 scale() const;
    void SetScale(Vec2 s);

    // The rectangle on screen (pixels, bottom-left origin, y up), from the parent chain.
    Rect ScreenRect() const { return Frame().rect; }
    RectFrame Frame() const;
    // This rectangle placed in a parent frame that is already known (walks of the UI tree).
    RectFrame FrameIn(const RectFrame& parent) const;
    // The frame this rectangle's anchors refer to: the parent's, or the canvas's, or the screen.
    RectFrame ParentFrame() const;
    // Width and height in this object's own canvas units, before its scale.
    Vec2 size() const;
};

// The frame of a root UI object: its canvas's, or the whole screen at one pixel per unit.
RectFrame RootFrame(const GameObject& object);

}  // namespace holdout
