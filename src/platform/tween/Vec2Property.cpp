/*
 * Builds the getter and setter pairs that tweens drive, with one process-wide slot for the
 * anchored position.
 */
#include "platform/tween/Vec2Property.h"

#include "platform/core/GameObject.h"

namespace holdout {
namespace {

// A function-local static is built on first use, so installing does not depend on static
// initialisation order.
Vec2Property& InstalledAnchored() {
    static Vec2Property installed;
    return installed;
}

}  // namespace

Vec2Property Vec2Property::LocalPosition() {
    return {[](GameObject& o) { return o.transform().localPosition(); },
            [](GameObject& o, Vec2 v) { o.transform().SetLocalPosition(v); }};
}

Vec2Property Vec2Property::LocalScale() {
    return {[](GameObject& o) { return o.transform().localScale(); },
            [](GameObject& o, Vec2 v) { o.transform().SetLocalScale(v); }};
}

Vec2Property Vec2Property::AnchoredPosition() {
    const Vec2Property& installed = InstalledAnchored();
    // Both halves must be set; a pair with only one falls back to local position.
    return installed.get && installed.set ? installed : LocalPosition();
}

void Vec2Property::SetAnchoredPosition(Vec2Property property) { InstalledAnchored() = std::move(property); }

}  // namespace holdout
