#pragma once
// Names one running tween and sets it up, in the chained style:
//
//   Tweens::MoveAnchored(panel, {0, 0}, 1.5f).SetEase(Ease::OutBack).OnComplete([this] { ShowButtons(); });
//
// A handle to a tween that has finished or was dropped does nothing.

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace holdout {

using TweenId = std::uint64_t;

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Seconds to wait before moving; the start value is read when the wait is over.
    TweenHandle& SetDelay(float seconds);
    // Runs on real time, so a paused game does not hold it.
    TweenHandle& SetRealTime();
    // Called once the end value is set; not called when the tween is killed or its object dies.
    TweenHandle& OnComplete(std::function<void()> done);

    void Kill();
    bool IsRunning() const;
    TweenId id() const { return id_; }

private:
    friend class TweenSystem;
    explicit TweenHandle(TweenId id) : id_(id) {}
    // Calls `fn` with the tween behind `id` when the running engine still has it.
    template <class Fn>
    static void With(TweenId id, Fn fn);

    TweenId id_ = 0;
};

}  // namespace holdout
