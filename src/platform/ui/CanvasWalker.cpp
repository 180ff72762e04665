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

// `object` is active; its inactive children and everything below them are passed over.
void Walk(GameObject& object, const RectFrame& parentFrame, const std::optional<Rect>& clip, const GraphicVisitor& visit) {
    const auto* rt = object.GetComponent<RectTransform>();
    RectFrame frame = rt ? rt->FrameIn(parentFrame) : parentFrame;
    const RectMask* mask = nullptr;
    for (const auto& c : object.components()) {
        if (Graphic* g = AsGraphic(c)) {
            if (g->enabled()) visit(*g, frame, clip);
        } else if (!mask) {
            mask = Component::As<RectMask>(c, c->kind());
        }
    }
    const std::vector<Transform*>& children = object.transform().children();
    if (children.empty()) return;
    const std::optional<Rect> childClip =
        mask && mask->enabled() ? std::optional<Rect>(clip ? clip->Intersect(frame.rect) : frame.rect) : clip;
    for (Transform* child : children)
        if (child->gameObject().activeInHierarchy()) Walk(child->gameObject(), frame, childClip, visit);
}

}  // namespace

void WalkCanvases(const GraphicVisitor& visit) {
    std::vector<Canvas*> roots;
    for (Canvas* c : EnabledList<Canvas>::All())
        if (IsRootCanvas(c)) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : roots)
        if (canvas->gameObject().activeInHierarchy())
            Walk(canvas->gameObject(), RootFrame(canvas->gameObject()), std::nullopt, visit);
}

}  // namespace holdout
