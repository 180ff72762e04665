#pragma once
// A box collider: `size` in local units, turned with the object's world rotation.

#include "platform/physics/Collider2D.h"

namespace holdout {

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        Changed();
    }

    Shape2D WorldShape() const override;

private:
    Vec2 size_;
};

}  // namespace holdout
