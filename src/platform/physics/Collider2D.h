#pragma once
// Base of the 2D colliders. While its component is enabled and its object active in the
// hierarchy, a collider is known to the Physics2D system, which reports trigger overlaps to
// every component of both objects (OnTriggerEnter2D / OnTriggerExit2D). A pair reports only
// when at least one of the two is a trigger and their layers collide. The layer is the owner's.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/physics/Shape2D.h"

namespace holdout {

class Physics2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) {
        isTrigger_ = trigger;
        Changed();
    }
    Vec2 offset() const { return offset_; }  // local units, from the object's origin
    void SetOffset(Vec2 offset) {
        offset_ = offset;
        Changed();
    }
    int layer() const;
    // Creation order; pairs are reported in the order of these ids.
    std::uint32_t id() const { return id_; }

    // The shape where the object's transform puts it now.
    virtual Shape2D WorldShape() const = 0;

protected:
    Vec2 WorldCenter() const;
    // Most colliders sit on their object's origin, which needs no rotation or scale.
    static Vec2 CenterAt(const Transform& transform, Vec2 offset) {
        return offset == Vec2{} ? transform.position() : transform.TransformPoint(offset);
    }
    // Something its shape or filter is made of has changed: the physics system reads it afresh.
    void Changed();

private:
    friend class Physics2D;

    Physics2D* system_ = nullptr;  // set while registered
    std::uint32_t slot_ = 0;
    std::uint32_t id_;
    Vec2 offset_;
    bool isTrigger_ = false;
};

}  // namespace holdout
