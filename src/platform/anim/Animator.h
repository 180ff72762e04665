#pragma once
// Plays an AnimatorController on its object: one state at a time, moved on by triggers, bools
// and clip ends, with the clip's tracks applied to the object and its children and the clip's
// events delivered to the handlers registered under their names. It advances after Update
// (in LateUpdate), on game time unless `realTime` is set; on every enable it starts over in the
// controller's start state with all triggers and bools cleared.
//
//   animator->OnEvent("HideAnimation", [this] { HideAnimation(); });
//   animator->SetTrigger("In");

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace holdout {

class GameObject;

class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

    void OnEnable() override;
    void LateUpdate() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void OnEvent(const std::string& eventName, std::function<void()> handler);

    // The state now playing ("" without a controller) and seconds into its clip.
    const std::string& stateName() const;
    float stateTime() const { return time_; }

    bool realTime = false;  // keep running while the game is paused

private:
    bool Known(std::string_view parameter);
    bool TakeTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    void Enter(std::size_t state);
    void Advance(float seconds);
    void FireEvents(float after, float upTo);
    void ApplyPose();
    GameObject* TrackTarget(const std::string& path);
    void WarnOnce(const std::string& text);

    std::shared_ptr<const AnimatorController> controller_;
    std::size_t state_ = 0;
    float time_ = 0;
    std::map<std::string, bool, std::less<>> flags_;  // triggers and bools alike
    std::map<std::string, Event<>, std::less<>> handlers_;
    std::set<std::string> warned_;
};

}  // namespace holdout
