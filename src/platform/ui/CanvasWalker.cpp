#include "platform/ui/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace holdout {
namespace {

bool IsRootCanvas(const Canvas* canvas) {
    const Transform* parent = canvas->transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

void Walk(GameObject& object, const RectFrame& parentFrame, std::optional<Rect> clip, const GraphicVisitor& visit) {
    if (!object.activeInHierarchy()) return;
    const auto* rt = object.GetComponent<RectTransform>();
    RectFrame frame = rt ? rt->FrameIn(parentFrame) : parentFrame;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(*g, frame, clip);
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
        clip = clip ? clip->Intersect(frame.rect) : frame.rect;
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), frame, clip, visit);
}

}  // namespace

void WalkCanvases(const GraphicVisitor& visit) {
    std::vector<Canvas*> roots;
    for (Canvas* c : EnabledList<Canvas>::All())
        if (IsRootCanvas(c)) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : roots) Walk(canvas->gameObject(), RootFrame(canvas->gameObject()), std::nullopt, visit);
}

}  // namespace holdout
