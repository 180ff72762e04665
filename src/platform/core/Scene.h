#pragma once
// A scene owns its objects. Roots are kept in order; that order (and each object's sibling
// order) is the hierarchy order that UI drawing and hit testing follow.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentList.h"

namespace holdout {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new, active object at the end of the roots (or of `parent`'s children).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // First active object whose path ends with the given names.
    GameObject* Find(std::string_view nameOrPathSuffix) const;

    // Destroys every object now, running their disable and destroy steps.
    void DestroyAll();
    // True while DestroyAll runs: destruction steps must not spawn into a scene that is going.
    bool unloading() const { return unloading_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject&);

    // An object joins the scene's walk order and name index; `from` is the scene it left.
    void Enter(GameObject& object, Scene* from = nullptr);
    void Leave(GameObject& object);
    void Attached(Component& component, std::size_t index);
    void QueueStart(Component& component) { starts_.Add(component, WalkKey(component), true); }
    // The update walks follow whether the object is active, so that they pass inactive ones over.
    void NoteActive(const GameObject& object);
    void Renamed(GameObject& object, const std::string& oldName);
    void Index(GameObject& object);
    void Unindex(GameObject& object, const std::string& name);
    static bool EarlierInWalk(const GameObject* a, const GameObject* b);
    static ComponentList::Key WalkKey(const Component& c);

    // Moves `object` and its descendants from their scene into this one.
    void TakeSubtree(GameObject& object);
    // Deletes objects whose destruction has run, and their root entries.
    void RemoveDestroyed();
    void AddRoot(Transform& t) { roots_.push_back(&t); }
    void RemoveRoot(Transform& t);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    bool unloading_ = false;
    std::uint64_t nextOrder_ = 0;
    // Components due for Start, and those with a per-frame hook, in walk order.
    ComponentList starts_{&Component::startSlot_};
    ComponentList updates_{&Component::updateSlot_};
    ComponentList lateUpdates_{&Component::lateUpdateSlot_};
    // Objects by name, in walk order: Find looks only at those with the path's last name.
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
};

}  // namespace holdout
