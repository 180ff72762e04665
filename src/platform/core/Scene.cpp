/*
 * Creates, finds, moves and destroys a scene's objects, and keeps the name index and the component
 * walk lists in step with them. Each object gets a growing order number on entering, which sorts
 * both the index and the walks. Enter and Leave are the two ends of that membership, while
 * TakeSubtree carries objects over from another scene with fresh numbers. Deletion comes in two
 * steps: objects are first marked destroyed, and their memory is freed later.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "platform/core/GameObject.h"

namespace holdout {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // A child lives in its parent's scene, so the call is passed on there, whichever scene was
    // asked.
    if (parent && &parent->gameObject().scene() != this) return parent->gameObject().scene().CreateObject(std::move(name), parent);
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    Enter(object);
    Transform& t = object.transform();
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        roots_.push_back(&t);
    }
    object.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    return object;
}

GameObject* Scene::Find(std::string_view nameOrPathSuffix) const {
    // For "Menu/Info" only the objects named "Info" are looked up, and MatchesPath then checks the
    // whole suffix. Without a slash the full text is the name.
    std::size_t slash = nameOrPathSuffix.rfind('/');
    std::string_view last = slash == std::string_view::npos ? nameOrPathSuffix : nameOrPathSuffix.substr(slash + 1);
    auto it = byName_.find(std::string(last));
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy() && !o->destroyed() && o->MatchesPath(nameOrPathSuffix)) return o;
    return nullptr;
}

void Scene::Enter(GameObject& object, Scene* from) {
    // The number comes first, since both the index and the walk keys are sorted by it.
    object.order_ = nextOrder_++;
    Index(object);
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Read before the removals below, which would lose the fact that Start is still owed.
        bool startDue = from && from->starts_.Contains(c);
        if (from) {
            from->starts_.Remove(c);
            from->updates_.Remove(c);
            from->lateUpdates_.Remove(c);
        }
        // Attached sets walkIndex_, which QueueStart needs for its key.
        Attached(c, i);
        if (startDue) QueueStart(c);
    }
}

void Scene::Leave(GameObject& object) {
    Unindex(object, object.name());
    for (const auto& c : object.components()) {
        starts_.Remove(*c);
        updates_.Remove(*c);
        lateUpdates_.Remove(*c);
    }
}

void Scene::Attached(Component& c, std::size_t index) {
    assert(index <= UINT16_MAX && "a walk key has 16 bits for the component's place");
    c.walkIndex_ = static_cast<std::uint16_t>(index);
    bool active = c.gameObject().activeInHierarchy();
    if (c.hooks() & Component::kUpdateHook) updates_.Add(c, WalkKey(c), active);
    if (c.hooks() & Component::kLateUpdateHook) lateUpdates_.Add(c, WalkKey(c), active);
}

ComponentList::Key Scene::WalkKey(const Component& c) {
    return ComponentList::KeyOf(c.gameObject().order_, c.walkIndex_);
}

void Scene::NoteActive(const GameObject& object) {
    for (const auto& c : object.components()) {
        updates_.NoteOwnerActive(*c, object.activeInHierarchy());
        lateUpdates_.NoteOwnerActive(*c, object.activeInHierarchy());
    }
}

bool Scene::EarlierInWalk(const GameObject* a, const GameObject* b) { return a->order_ < b->order_; }

void Scene::Index(GameObject& object) {
    std::vector<GameObject*>& named = byName_[object.name()];
    // A new object has the highest number and goes last, but a renamed one keeps its number: 5
    // lands between 3 and 8.
    named.insert(std::upper_bound(named.begin(), named.end(), &object, EarlierInWalk), &object);
}

void Scene::Unindex(GameObject& object, const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    std::vector<GameObject*>& named = it->second;
    // The binary search relies on order_ being the same as when the object was indexed, so it must
    // not change before this call.
    auto at = std::lower_bound(named.begin(), named.end(), &object, EarlierInWalk);
    if (at != named.end() && *at == &object) named.erase(at);
    if (named.empty()) byName_.erase(it);
}

// The object must already carry its new name, because Index reads it from there.
void Scene::Renamed(GameObject& object, const std::string& oldName) {
    Unindex(object, oldName);
    Index(object);
}

void Scene::DestroyAll() {
    unloading_ = true;
    // Works on a copy, as destruction steps may add or remove roots while the loops run.
    auto roots = roots_;
    for (Transform* root : roots)
        if (!root->gameObject().destroyed()) root->gameObject().MarkDestroyed();
    // Starts only after the marking loop is through, so a callback of the first root already sees
    // the later roots as destroyed.
    for (Transform* root : roots) root->gameObject().RunDestroy();
    // Destruction steps may have created objects; those go too, without callbacks of their own.
    roots_.clear();
    byName_.clear();  // all at once, not name by name
    objects_.clear();
    unloading_ = false;
}

void Scene::RemoveRoot(Transform& t) { std::erase(roots_, &t); }

void Scene::TakeSubtree(GameObject& object) {
    Scene& from = object.scene();
    if (&from == this) return;
    Transform& t = object.transform();
    if (!t.parent()) {
        from.RemoveRoot(t);
        roots_.push_back(&t);
    }
    std::vector<GameObject*> subtree{&object};
    // The list grows while it is read, hence the index loop. With A over B and C, and B over D, it
    // yields A, B, C, D, so parents enter before their children.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(), [o](const auto& p) { return p.get() == o; });
        // Only ownership moves; the object keeps its address, so the pointers between transforms
        // stay good.
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        // Must come before Enter, which gives the object a new number that the old index could not
        // find it by.
        from.Unindex(*o, o->name());
        o->scene_ = this;
        Enter(*o, &from);
    }
}

void Scene::RemoveDestroyed() {
    bool any = std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed(); });
    if (!any) return;
    // The test reads each transform's object, so root and child links have to go while the objects
    // still exist.
    std::erase_if(roots_, [](Transform* t) { return t->gameObject().destroyed(); });
    // Detach survivors' links to dying children before the children are freed.
    for (const auto& o : objects_)
        if (!o->destroyed()) std::erase_if(o->transform().children_, [](Transform* c) { return c->gameObject().destroyed(); });
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

}  // namespace holdout
