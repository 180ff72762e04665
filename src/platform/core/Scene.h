#pragma once
// A scene owns its objects. Roots are kept in order; that order (and each object's sibling
// order) is the hierarchy order that UI drawing and hit testing follow.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    friend void DontDestroyOnLoad(GameObject&);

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
};

}  // namespace holdout
