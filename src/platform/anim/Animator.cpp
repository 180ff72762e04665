/*
 * Runs a controller's states on a game object. Each LateUpdate either takes one transition or
 * advances the clip time, then poses the tracks and fires the events whose times were reached.
 * Entering a state resets the time, applies the pose at 0 and fires the events at 0 right away.
 * Triggers and bools share one flag map, which transitions read and OnEnable clears. Event
 * handlers can call back into the animator, so its state and whether it is enabled are checked
 * again before each event.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <limits>

#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/anim/FloatProperty.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"
#include "platform/tween/Vec2Property.h"

namespace holdout {
namespace {

using Transition = AnimatorController::Transition;
using Channel = AnimationTrack::Channel;

// {"type": "Animator", "controller": "Gate", "realTime": false}
const ComponentRegistration<Animator> animatorRegistration("Animator", [](Animator& animator, FieldReader& fields) {
    std::string name;
    if (fields.Require("controller", name)) {
        AnimatorControllerLibrary::Loaded loaded = AnimatorControllerLibrary::Shared().Get(name);
        if (loaded.controller) {
            animator.SetController(loaded.controller);
        } else {
            fields.Fail("controller", "animation '" + name + "' cannot be used: " + loaded.errors.front().Describe());
        }
    }
    fields.Read("realTime", animator.realTime);
});

void Apply(GameObject& target, Channel channel, Vec2 value) {
    switch (channel) {
        case Channel::LocalPosition: target.transform().SetLocalPosition(value); break;
        case Channel::AnchoredPosition: Vec2Property::AnchoredPosition().set(target, value); break;
        case Channel::Scale: target.transform().SetLocalScale(value); break;
        case Channel::Alpha: FloatProperty::Alpha().set(target, value.x); break;
        case Channel::Active: target.SetActive(value.x != 0); break;
    }
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // On an active animator the state index and flags still belong to the previous controller, so
    // the new one is started here; otherwise the start waits for the next enable.
    if (controller_ && isActiveAndEnabled()) OnEnable();
}

void Animator::OnEnable() {
    flags_.clear();
    if (controller_) Enter(controller_->startState());
}

const std::string& Animator::stateName() const {
    static const std::string none;
    return controller_ ? controller_->states()[state_].name : none;
}

void Animator::WarnOnce(const std::string& text) {
    // The insert succeeds only for a text not seen before, so a problem that recurs every frame is
    // logged once per animator.
    if (warned_.insert(text).second) Log::Warning("Animator on '" + gameObject().name() + "': " + text);
}

bool Animator::Known(std::string_view parameter) {
    if (controller_ && controller_->HasParameter(parameter)) return true;
    WarnOnce("no parameter '" + std::string(parameter) + "'");
    return false;
}

// A trigger stays set until a transition uses it up; setting one that is also read as a bool
// sets the bool.
void Animator::SetTrigger(std::string_view name) {
    // An unknown name is warned about and never becomes a flag, so a misspelled trigger shows up
    // in the log instead of silently doing nothing.
    if (Known(name)) flags_[std::string(name)] = true;
}

void Animator::ResetTrigger(std::string_view name) { flags_.erase(std::string(name)); }

void Animator::SetBool(std::string_view name, bool value) {
    if (Known(name)) flags_[std::string(name)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Animator::OnEvent(const std::string& eventName, std::function<void()> handler) {
    handlers_[eventName].Add(std::move(handler));
}

void Animator::LateUpdate() {
    // A frame that takes a transition adds no time, so the new clip starts from 0 and its first
    // step comes with the next LateUpdate.
    if (!controller_ || TakeTransition()) return;
    const Clock& clock = Engine::Current().clock();
    Advance(static_cast<float>(realTime ? clock.unscaledDeltaTime() : clock.deltaTime()));
}

bool Animator::Holds(const Transition& t) const {
    switch (t.when) {
        case Transition::When::Trigger: return GetBool(t.parameter);
        // A bool that was never set reads as false, so a transition waiting for false can hold as
        // soon as its state is entered.
        case Transition::When::Bool: return GetBool(t.parameter) == t.value;
        case Transition::When::AtEnd: {
            const AnimationClip& clip = controller_->states()[state_];
            // Advance caps the time of a clip that does not loop at its length, so the end is met
            // exactly and stays met. A clip of length 0 is at its end from the moment it is
            // entered.
            return !clip.loop && time_ >= clip.length;
        }
    }
    return false;
}

// The first transition, in file order, that may leave the current state. "Any state" ways never
// lead back into the state that is playing.
bool Animator::TakeTransition() {
    for (const Transition& t : controller_->transitions()) {
        bool fromHere = t.from == state_ || (t.from == AnimatorController::kAnyState && t.to != state_);
        if (!fromHere || !Holds(t)) continue;
        // The trigger is used up before Enter, because handlers fired in there may set it again
        // and that new request must survive.
        if (t.when == Transition::When::Trigger) flags_[t.parameter] = false;
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Enter(std::size_t state) {
    state_ = state;
    time_ = 0;
    ApplyPose();
    // FireEvents leaves out its lower bound, so an event at 0 needs a bound below 0 to fire on
    // entry. The next Advance starts from 0 and does not repeat it.
    FireEvents(-std::numeric_limits<float>::infinity(), 0);
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = controller_->states()[state_];
    float before = time_;
    time_ += seconds;
    if (clip.loop) {
        // With length 1, a time of 0.9 and a step of 1.3 give 2.2: the events after 0.9 up to 1
        // fire, then those of one whole pass, and 0.2 is left for the pose below. The bound of
        // minus infinity lets events at 0 fire in each new pass.
        while (time_ >= clip.length && isActiveAndEnabled()) {
            FireEvents(before, clip.length);
            time_ -= clip.length;
            before = -std::numeric_limits<float>::infinity();
        }
    } else {
        // Once capped, the time before and after a step are equal, so the interval is empty and an
        // event at the very end does not fire again.
        time_ = std::min(time_, clip.length);
    }
    // The pose goes first so that handlers find the objects where the clip has put them at this
    // moment.
    ApplyPose();
    FireEvents(before, time_);
}

// Handlers may change the animator's state or switch its object off; the rest of this frame's
// events then no longer belong to the clip that is playing.
void Animator::FireEvents(float after, float upTo) {
    std::size_t state = state_;
    for (const AnimationClip::Marker& marker : controller_->states()[state].events) {
        if (marker.time <= after || marker.time > upTo) continue;
        if (!isActiveAndEnabled() || state_ != state) return;
        auto it = handlers_.find(marker.name);
        if (it == handlers_.end() || it->second.Empty()) {
            WarnOnce("event '" + marker.name + "' has no handler");
            continue;
        }
        it->second();
    }
}

void Animator::ApplyPose() {
    // The child is looked up for every pose instead of being kept, so no pointer to a destroyed
    // child is held here, and a missing one costs only its own track.
    for (const AnimationTrack& track : controller_->states()[state_].tracks)
        if (GameObject* target = TrackTarget(track.path)) Apply(*target, track.channel, track.Sample(time_));
}

GameObject* Animator::TrackTarget(const std::string& path) {
    if (path.empty()) return &gameObject();
    if (Transform* child = transform().Find(path)) return &child->gameObject();
    WarnOnce("no child '" + path + "' to animate");
    return nullptr;
}

}  // namespace holdout
