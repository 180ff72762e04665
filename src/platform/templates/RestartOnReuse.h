#pragma once
// Marks a component whose Start must run again each time the pool hands its object out anew
// (a projectile reads its target in Start). Components without it start once per object life
// and see only OnEnable on reuse.
//
//   class BulletBehavior final : public Component, public RestartOnReuse { ... };

namespace holdout {

class RestartOnReuse {
public:
    virtual ~RestartOnReuse() = default;
};

}  // namespace holdout
