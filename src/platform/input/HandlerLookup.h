#pragma once
// Finds the component that handles an event for a hit object: the object itself or its nearest
// active ancestor with an enabled component implementing the handler interface.

#include "platform/core/GameObject.h"
#include "platform/input/PointerHandlers.h"

namespace holdout {

template <class Handler>
bool Wants(const Handler&) {
    return true;
}
inline bool Wants(const DragHandler& h) { return h.wantsDrag(); }
inline bool Wants(const DropHandler& h) { return h.wantsDrop(); }

template <class Handler>
Handler* FindHandler(GameObject* start, GameObject** owner = nullptr) {
    for (GameObject* o = start; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            auto* h = dynamic_cast<Handler*>(c.get());
            if (!h || !c->enabled() || !Wants(*h)) continue;
            if (owner) *owner = o;
            return h;
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

// Runs `fn(handler)` on the handler of `target` when it still lives and is active.
template <class Handler, class Fn>
void SendTo(const ObjectRef& target, Fn fn) {
    GameObject* o = target.Get();
    if (!o || !o->activeInHierarchy()) return;
    GameObject* owner = nullptr;
    if (Handler* h = FindHandler<Handler>(o, &owner); h && owner == o) fn(*h);
}

}  // namespace holdout
