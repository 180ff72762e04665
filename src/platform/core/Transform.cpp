/*
 * Converts between local and world space by walking up the parent chain, and edits the hierarchy.
 * A transform is listed either among its parent's children or among its scene's roots, and sibling
 * order is its place in that list. SetParent ties the two halves together: it notes the world
 * pose, moves the link, then solves the local pose again under the new parent.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    // Without rotation the vector comes back exactly, with no rounding from sine and cosine.
    if (degrees == 0 || (v.x == 0 && v.y == 0)) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then rotation, then position: (1, 0) with scale 2, 90 degrees and position (5, 0)
    // becomes (2, 0), (0, 2) and about (5, 2).
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 inParent = Rotate(scaled, localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    // Undoes TransformPoint from the outermost parent inwards.
    Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 unrotated = Rotate(inParent - localPosition_, -localRotation_);
    // An axis scaled to 0 has no inverse, so it answers 0 instead of dividing.
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0, localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

// Angles are added without wrapping: 350 under a parent at 20 gives 370.
float Transform::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0); }

void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent_ ? parent_->rotation() : 0); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        owner_.scene().RemoveRoot(*this);
    }
    // The transform is now in no sibling list; the caller has to link it again.
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so making it its own parent is caught too.
    assert(!parent || !parent->IsChildOf(*this));  // would make a cycle
    // Read before detaching, since both depend on the old parent.
    Vec2 worldPos = position();
    float worldRot = rotation();

    DetachFromParent();
    if (parent && &parent->owner_.scene() != &owner_.scene()) parent->owner_.scene().TakeSubtree(owner_);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        owner_.scene().AddRoot(*this);
    }
    if (worldPositionStays) {
        // Only position and rotation are restored. The local scale is untouched, so the world size
        // can change under a scaled parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Comes last, when the object is linked to the parent whose active state it takes on.
    owner_.RefreshActive(parent ? parent->owner_.activeInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::size_t Transform::SiblingCount() const {
    return parent_ ? parent_->children_.size() : owner_.scene().roots().size();
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : owner_.scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : owner_.scene().roots_;
    std::erase(siblings, this);
    // The index counts the list without this transform: moving A to 2 in A, B, C leaves B, C and
    // then gives B, C, A. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first child with the name and never goes back: if a second child of that name
        // holds the rest of the path, the search still fails. An empty path returns this
        // transform.
        for (const Transform* child : at->children_)
            if (child->owner_.name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

}  // namespace holdout
