#pragma once
// Runs the tweens: each moves one Vec2 property of one object from the value it has when the
// tween begins to a target value, over a duration, along an easing curve. Tweens advance after
// Update, on game time unless set to real time. A tween whose object has been destroyed is
// dropped without its completion callback.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Vec2Property.h"

namespace holdout {

class TweenSystem final : public EngineSystem {
public:
    // The running engine's tween system (an engine without one is a wiring bug).
    static TweenSystem& Current();

    // `seconds` 0 sets the value at once (in this frame's tween step).
    TweenHandle Start(GameObject& target, Vec2Property property, Vec2 to, float seconds);
    void Kill(TweenId id);
    void KillAll(const GameObject& target);
    std::size_t runningCount() const;

    void AfterUpdate() override;

private:
    friend class TweenHandle;
    struct Tween {
        TweenId id = 0;
        ObjectRef target;
        Vec2Property property;
        Vec2 from, to;
        double duration = 0;  // seconds, like the clock they are measured on
        double delay = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        bool realTime = false;
        bool begun = false;
        bool dead = false;
        long long createdOnFrame = 0;
        std::function<void()> onComplete;
    };
    Tween* Find(TweenId id);
    // Moves the tween on by its share of this frame; true once it has reached its end.
    bool Advance(Tween& tween, GameObject& target);
    void Finish(std::size_t index);

    std::vector<Tween> tweens_;
};

}  // namespace holdout
