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
    Transform& transform() const { return *transform_; }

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

    // The hooks a kind overrides, among those the engine calls often: it calls only those
    // (trigger hooks: it skips objects where no component has one). &T::Update still names
    // Component's own unless T or a base between declares one; a hook hidden from here counts.
    enum Hooks : std::uint8_t { kUpdateHook = 1, kLateUpdateHook = 2, kTriggerHook = 4 };
    static constexpr std::uint8_t kAllHooks = kUpdateHook | kLateUpdateHook | kTriggerHook;
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = kAllHooks;
        if constexpr (requires { &T::Update; })
            if (std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) hooks &= ~kUpdateHook;
        if constexpr (requires { &T::LateUpdate; })
            if (std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) hooks &= ~kLateUpdateHook;
        if constexpr (requires {
                          &T::OnTriggerEnter2D;
                          &T::OnTriggerExit2D;
                      })
            if (std::is_same_v<decltype(&T::OnTriggerEnter2D), decltype(&Component::OnTriggerEnter2D)> &&
                std::is_same_v<decltype(&T::OnTriggerExit2D), decltype(&Component::OnTriggerExit2D)>)
                hooks &= ~kTriggerHook;
        return hooks;
    }
    // For kinds built without their type at hand (the default is every hook).
    void SetHooks(std::uint8_t hooks) { hooks_ = hooks; }
    std::uint8_t hooks() const { return hooks_; }

    // A component built as exactly a T: its hooks, and its kind for lookups that need no cast.
    template <class T>
    void BuiltAs() {
        hooks_ = HooksOf<T>();
        kind_ = KindOf<T>();
    }
    const void* kind() const { return kind_; }
    // `c` as a T, or null, where `kind` is c's kind(). A kind that has no kinds below it is
    // matched by its tag alone: the owner's list is read for the component only on a match.
    template <class T, class Owned>
    static T* As(const Owned& c, const void* kind) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            if (kind) return kind == KindOf<T>() ? static_cast<T*>(c.get()) : nullptr;
        return dynamic_cast<T*>(c.get());
    }

private:
    // One object per kind, told apart by address (not const, so never merged with another).
    template <class T>
    static inline char kindTag_ = 0;
    template <class T>
    static const void* KindOf() { return &kindTag_<T>; }

    friend class GameObject;
    friend class Engine;
    friend class Scene;

    void Attach(GameObject* owner, Transform* transform) {
        owner_ = owner;
        transform_ = transform;
    }
    void Wake();
    void RunEnable();
    void RunDisable();
    void RunStart();

    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, which lives as long as it
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet answered it
    std::uint8_t hooks_ = kAllHooks;
    // Place among the owner's components: with the owner's place, its place in the scene's walk
    // order (ComponentList::KeyOf).
    std::uint16_t walkIndex_ = 0;
    const void* kind_ = nullptr;  // the kind it was built as; null when not known
    // Entries in the owner scene's walk lists.
    int startSlot_ = ComponentList::kNoSlot;
    int updateSlot_ = ComponentList::kNoSlot;
    int lateUpdateSlot_ = ComponentList::kNoSlot;
};

}  // namespace holdout
