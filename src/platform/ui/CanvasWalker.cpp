#include "platform/ui/CanvasWalker.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

namespace holdout {
namespace {

bool IsRootCanvas(const Canvas* canvas) {
    const Transform* parent = canvas->transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

// The graphic kinds are told apart by their kind tags, which the walk reads without a cast;
// only a component built without its type at hand (kind unknown) is asked by a cast.
Graphic* AsGraphic(const std::unique_ptr<Component>& c) {
    const void* kind = c->kind();
    if (!kind) return dynamic_cast<Graphic*>(c.get());
    if (Image* image = Component::As<Image>(c, kind)) return image;
    if (Label* label = Component::As<Label>(c, kind)) return label;
    assert(!dynamic_cast<Graphic*>(c.get()) && "a new graphic kind must be listed here");
    return nullptr;
}

void Walk(GameObject& object, const RectFrame& parentFrame, std::optional<Rect> clip, const GraphicVisitor& visit) {
    if (!object.activeInHierarchy()) return;
    const auto* rt = object.GetComponent<RectTransform>();
    RectFrame frame = rt ? rt->FrameIn(parentFrame) : parentFrame;
    for (const auto& c : object.components())
        if (Graphic* g = AsGraphic(c); g && g->enabled()) visit(*g, frame, clip);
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
