#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the hooks in this order:
// Awake and OnEnable when the object first becomes active in the hierarchy (OnEnable again on
// every later activation), Start once before the first Update, then Update and LateUpdate each
// frame, OnDisable on deactivation, and OnDestroy at the end of the frame in which the object
// was destroyed (only for components that had woken).

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/ComponentList.h"
#include "platform/core/Routine.h"

namespace holdout {

class GameObject;
class Transform;
class Collider2D;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Routines run on the owner's schedule and end when it is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Makes the next activation run Start again: pooled objects that need a fresh start use it.
    void ResetStart();

    // The per-frame hooks a kind overrides; the engine calls only those. A kind whose hook it
    // cannot see from here counts as having it.
    enum Hooks : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        return (OverridesUpdate<T>() ? kUpdateHook : 0) | (OverridesLateUpdate<T>() ? kLateUpdateHook : 0);
    }
    // For kinds built without their type at hand (the default is both hooks).
    void SetHooks(std::uint8_t hooks) { hooks_ = hooks; }
    std::uint8_t hooks() const { return hooks_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;

    // &T::Update names Component's own unless T or a base between declares one.
    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        return true;
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        return true;
    }

    void Attach(GameObject* owner) { owner_ = owner; }
    void Wake();
    void RunEnable();
    void RunDisable();
    void RunStart();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet answered it
    std::uint8_t hooks_ = kUpdateHook | kLateUpdateHook;
    // Place in the owner scene's walk order, and entries in its walk lists.
    ComponentList::Key walkKey_ = 0;
    int startSlot_ = ComponentList::kNoSlot;
    int updateSlot_ = ComponentList::kNoSlot;
    int lateUpdateSlot_ = ComponentList::kNoSlot;
};

}  // namespace holdout
