#pragma once
// A named object in a scene: a Transform, children and components. Created through a Scene
// (or Instantiate), destroyed with Destroy at the end of the frame.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/KindList.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Transform.h"

namespace holdout {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    ObjectHandle handle() const { return handle_; }
    bool destroyPending() const { return destroyPending_; }
    bool destroyed() const { return destroyRan_; }  // its destruction steps have run
    // "Scene/Parent/Child", the names from the root down.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->template BuiltAs<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Takes a component built elsewhere (the template registry builds them by type name).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (std::size_t i = 0; i < kinds_.size(); ++i)
            if (auto* t = Component::As<T>(components_[i], kinds_[i])) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (std::size_t i = 0; i < kinds_.size(); ++i)
            if (auto* t = Component::As<T>(components_[i], kinds_[i])) out.push_back(t);
        return out;
    }
    // Depth first from this object, active objects only unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> components() const { return {components_.get(), kinds_.size()}; }
    // Whether any component may answer OnTriggerEnter2D / OnTriggerExit2D.
    bool hasTriggerHooks() const { return hasTriggerHooks_; }
    // Moves on whenever an object gains its first trigger hook: a note of hasTriggerHooks taken
    // earlier still holds while this has not moved.
    static std::uint64_t triggerHookVersion() { return triggerHookVersion_; }
    // Starts fetching the object's first cache lines, where walks over many objects read its
    // flags, handle, tag, transform and first component kinds.
    void PrefetchHead() const {
        const char* head = reinterpret_cast<const char*>(this);
        __builtin_prefetch(head);
        __builtin_prefetch(head + 64);
    }

    // Active objects of every loaded scene (the persistent one included), in creation order.
    static GameObject* Find(std::string_view nameOrPathSuffix);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Does this object's path end with the given names ("Info" or "No_Main/Info")?
    bool MatchesPath(std::string_view nameOrPathSuffix) const;

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject&);

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void RunDestroy();

    // The first cache line holds what the engine's walks, the physics sync, trigger hooks and a
    // moving object's own step read each frame: handle, tag, layer, flags and the head of the
    // transform; the kinds of the first components follow.
    ObjectHandle handle_;
    const std::string* tag_;  // one shared string per distinct tag
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroyRan_ = false;
    bool hasTriggerHooks_ = false;
    Transform transform_;
    KindList kinds_;  // each component's kind(), kept here so a look-up reads no component
    // As many as kinds_ holds, with room up to the next power of two: the count is kept once.
    std::unique_ptr<std::unique_ptr<Component>[]> components_;
    static inline std::uint64_t triggerHookVersion_ = 0;
    Scene* scene_;
    std::string name_;
    std::uint64_t order_ = 0;  // place in its scene's walk order
};

// Destroys the object and its children at the end of this frame (after `delay` game seconds).
void Destroy(GameObject& object, float delay = 0);
// Moves a root object, with its children, into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);
// A new object in the active scene (or under `parent`).
GameObject& Instantiate(std::string name, Transform* parent = nullptr);

template <class T>
void Ref<T>::Reset(T* target) {
    static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>);
    ptr_ = target;
    if (!target) {
        handle_ = {};
    } else if constexpr (std::is_same_v<T, GameObject>) {
        handle_ = target->handle();
    } else {
        handle_ = target->gameObject().handle();
    }
}

}  // namespace holdout
