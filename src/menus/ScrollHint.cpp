/*
 * Each frame sizes the thumb to the visible share of the list and places it by the scroll
 * position; if any piece is missing, the frame is skipped.
 */
#include "menus/ScrollHint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace holdout {

void ScrollHint::Update() {
    ScrollRect* list = scroll.Get();
    GameObject* bar = thumb.Get();
    RectTransform* track = gameObject().GetComponent<RectTransform>();
    RectTransform* knob = bar ? bar->GetComponent<RectTransform>() : nullptr;
    RectTransform* view = list ? list->gameObject().GetComponent<RectTransform>() : nullptr;
    RectTransform* content = list ? list->content() : nullptr;
    if (!track || !knob || !view || !content) return;
    // The floor of 1 avoids dividing by an empty content's width.
    float shown = std::clamp(view->size().x / std::max(content->size().x, 1.0f), 0.05f, 1.0f);
    float width = track->size().x;
    knob->sizeDelta.x = width * shown;
    float t = std::clamp(list->horizontalNormalizedPosition(), 0.0f, 1.0f);
    // On a track 200 wide with a quarter in view, the thumb is 50 wide and x runs from -75 to 75.
    knob->anchoredPosition.x = (width - knob->sizeDelta.x) * (t - 0.5f);
}

}  // namespace holdout
