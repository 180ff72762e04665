#include "payment/FocusedFieldScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace holdout {
namespace {

// The focused field among the content's children, which are the form's fields.
InputField* FocusedField(const RectTransform& content) {
    for (const Transform* child : content.transform().children()) {
        InputField* field = child->gameObject().GetComponent<InputField>();
        if (field && field->isFocused() && child->gameObject().activeInHierarchy()) return field;
    }
    return nullptr;
}

}  // namespace

void FocusedFieldScroll::LateUpdate() {
    ScrollRect* view = scroll.Get();
    RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    const InputField* field = FocusedField(*content);
    float unit = content->ParentFrame().unit.y;  // pixels per canvas unit
    if (unit <= 0) return;
    GrowBy(*content, field ? keyboardShare * static_cast<float>(Screen::height()) / unit : 0);
    if (!field) return;
    float pixels = Shift(*content, *field);
    float step = std::min(1.0f, Time::unscaledDeltaTime() * glide);
    if (std::abs(pixels) < 1) step = 1;  // the last pixel at once, so the content comes to rest
    view->StopMovement();
    content->anchoredPosition.y += pixels * step / unit;
}

void FocusedFieldScroll::GrowBy(RectTransform& content, float inset) {
    if (inset == inset_) return;
    content.sizeDelta.y += inset - inset_;
    inset_ = inset;
}

// Pixels the content must move up (positive) or down for the field to stand between the
// keyboard's top edge and the view's top edge; a field taller than that gap shows its top. The
// content never comes down past its own top.
float FocusedFieldScroll::Shift(const RectTransform& content, const InputField& field) const {
    const RectTransform* area = field.gameObject().GetComponent<RectTransform>();
    const RectTransform* viewRect = scroll->gameObject().GetComponent<RectTransform>();
    if (!area || !viewRect) return 0;
    Rect view = viewRect->ScreenRect();
    float free = std::max(view.min.y, keyboardShare * static_cast<float>(Screen::height()));
    float unit = content.ParentFrame().unit.y;
    Rect r = area->ScreenRect();
    float low = r.min.y - reach * unit, high = r.max.y + reach * unit;
    float shift = 0;
    if (high - low > view.max.y - free || high > view.max.y) {
        shift = view.max.y - high;
    } else if (low < free) {
        shift = free - low;
    }
    return std::max(shift, view.max.y - content.ScreenRect().max.y);  // the content's top stays at the view's
}

}  // namespace holdout
