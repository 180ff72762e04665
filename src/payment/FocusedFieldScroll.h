#pragma once
// Keeps the focused field of a scrolling form in sight above the on-screen keyboard. While a
// field of the content has the focus, the bottom `keyboardShare` of the screen counts as covered:
// the content grows by that much at its bottom, so that even its last field can rise above the
// keyboard, and glides until the field, with its title and notice (`reach` above and below),
// stands in the part of the view the keyboard leaves free. Without a focused field the content
// takes back its own height and the scroll view settles it.
//
// Sits on the scroll view's object, after the ScrollRect, whose rectangle is the view.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class InputField;
class RectTransform;
class ScrollRect;

class FocusedFieldScroll final : public Component {
public:
    void LateUpdate() override;

    Ref<ScrollRect> scroll;
    float keyboardShare = 0.45f;  // of the screen height, from its bottom edge
    float reach = 36;             // canvas units above and below a field that must show too
    float glide = 14;             // share of the way covered per second

private:
    void GrowBy(RectTransform& content, float inset);
    float Shift(const RectTransform& content, const InputField& field) const;

    float inset_ = 0;  // canvas units the content has grown by
};

}  // namespace holdout
