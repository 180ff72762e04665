#pragma once
// Position, rotation (degrees about the screen's normal) and scale of a GameObject, relative to
// its parent. Children are kept in sibling order, which is also the UI's drawing order.

#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace holdout {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    // Depth in world units: among sprites of one sorting order, a smaller z is drawn in front.
    float z() const { return z_; }
    void SetZ(float z) { z_ = z; }

    // World space. An object at the root answers position and scale without a call.
    Vec2 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void SetPosition(Vec2 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }
    float rotation() const;
    void SetRotation(float degrees);
    Vec2 lossyScale() const {
        if (!parent_) return localScale_;
        Vec2 p = parent_->lossyScale();
        return {p.x * localScale_.x, p.y * localScale_.y};
    }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position unless told otherwise. A parent in another scene takes the
    // object into that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;

    // Child by name or slash-separated path ("No_Main/Info"), active or not.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    std::size_t SiblingCount() const;
    void DetachFromParent();

    // What a moving object reads and writes each frame comes first, so it shares one cache line
    // with the hot head of its GameObject.
    Transform* parent_ = nullptr;
    Vec2 localPosition_;
    float z_ = 0;
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    GameObject& owner_;
    std::vector<Transform*> children_;
};

}  // namespace holdout
