/*
 * Turns free scrolling into paging. Start spreads the page points over the normalized range 0 to 1
 * and hooks up the drag events and page buttons. A button press or the end of a drag only sets a
 * target and a Lerp flag; Update then glides towards it and lights the button of the page nearest
 * to the current position. Both axes share the same points.
 */
#include "menus/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/RequiredField.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

constexpr float kGlideRate = 40;  // times the view's elasticity, per second

bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-5f; }

// One step of a glide on one axis; false once it has arrived.
bool GlideAxis(float current, float target, float fraction, float& next) {
    // The step is a share of the remaining distance, so the glide slows as it nears the target and
    // ends within the tolerance of NearlyEqual.
    next = current + (target - current) * fraction;
    return !NearlyEqual(next, target);
}

}  // namespace

int ScrollRectSnap::FindNearest(float position, const std::vector<float>& points) {
    int nearest = 0;
    float best = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float distance = std::abs(position - points[i]);
        // The first point always seeds `best`, and the strict comparison lets the lower index win
        // a tie.
        if (i == 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollRectSnap::Start() {
    scroll = gameObject().GetComponent<ScrollRect>();
    if (scroll) {
        // Inertia would keep moving the view after a drag and work against the glide.
        scroll->inertia = false;
        scroll->onDrag.Add([this](const PointerEventData&) { OnDrag(); });
        scroll->onEndDrag.Add([this](const PointerEventData&) { DragEnd(); });
    }
    SetPagePoints();
    for (int i = 0; i < kPageButtons && i < static_cast<int>(buttonRectOff.size()); ++i)
        if (Button* button = Require(*this, buttonRectOff[i], FieldEntry("buttonRectOff", static_cast<std::size_t>(i))))
            button->onClick.Add([this, i] { OnClickButtonRect(i); }, Ref<Component>(this));
}

// Pages sit at 0, 1/(n-1), ..., 1. A single page sits at 0: there is nothing to divide.
void ScrollRectSnap::SetPagePoints() {
    // Three screens give a step of 0.5 and the points 0, 0.5 and 1.
    if (screens >= 1) {
        points.assign(screens, 0.0f);
        stepSize = screens > 1 ? 1.0f / static_cast<float>(screens - 1) : 0.0f;
        for (int i = 0; i < screens; ++i) points[i] = stepSize * static_cast<float>(i);
    } else if (points.empty()) {
        // Even without screens one point must exist: DragEnd indexes the list with FindNearest's
        // result, which is 0 for an empty list.
        points.push_back(0);
    } else {
        points[0] = 0;
    }
}

void ScrollRectSnap::OnClickButtonRect(int index) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;  // a button without a page
    targetH = points[index];
    LerpH = true;
    if (SoundManager* sounds = SoundManager::instance()) sounds->OnClick_btnScroll();
}

void ScrollRectSnap::OnDrag() { LerpH = LerpV = false; }

void ScrollRectSnap::DragEnd() {
    if (!scroll) return;
    if (scroll->horizontal && snapInH) {
        targetH = points[FindNearest(scroll->horizontalNormalizedPosition(), points)];
        LerpH = true;
    }
    if (scroll->vertical && snapInV) {
        targetV = points[FindNearest(scroll->verticalNormalizedPosition(), points)];
        LerpV = true;
    }
}

void ScrollRectSnap::Update() {
    if (!scroll) return;
    Glide();
    Highlight(FindNearest(scroll->horizontalNormalizedPosition(), points));
}

void ScrollRectSnap::Glide() {
    // At 0.016 seconds a frame and an elasticity of 0.1 the fraction is 0.064. The cap at 1 keeps
    // a long frame from overshooting the target.
    float fraction = std::min(1.0f, Time::deltaTime() * scroll->elasticity * kGlideRate);
    float next = 0;
    if (LerpH) {
        // `next` is applied even on the step that reports arrival, so the last bit of the way is
        // not lost.
        LerpH = GlideAxis(scroll->horizontalNormalizedPosition(), targetH, fraction, next);
        scroll->SetHorizontalNormalizedPosition(next);
    }
    if (LerpV) {
        LerpV = GlideAxis(scroll->verticalNormalizedPosition(), targetV, fraction, next);
        scroll->SetVerticalNormalizedPosition(next);
    }
}

void ScrollRectSnap::Highlight(int page) {
    auto shown = [this](int i) { return i >= 0 && i < static_cast<int>(buttonRectOn.size()) ? buttonRectOn[i].Get() : nullptr; };
    // The old highlight goes off before the new one goes on; in the other order, an unchanged page
    // would end up dark.
    if (GameObject* last = shown(lastButtonOn)) last->SetActive(false);
    if (GameObject* current = shown(page)) current->SetActive(true);
    lastButtonOn = page;
}

}  // namespace holdout
