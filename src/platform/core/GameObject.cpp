/*
 * Keeps a game object's name, tag, components and active state, and delivers the component
 * callbacks that follow when these change. RefreshActive folds the object's own flag, its parent's
 * state and pending destruction into one state and carries a change down the tree. RunDestroy
 * delivers the final callbacks, and the destructor frees the components and the handle. Callbacks
 * may change the very object being walked, so Attach and RefreshActive read its state again after
 * waking a component.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/InternedString.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {

// Tags are few and objects many: each object points at the one string of its tag.
const std::string& UntaggedTag() {
    static const std::string& untagged = InternedString("Untagged");
    return untagged;
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : tag_(&UntaggedTag()), transform_(*this), scene_(&scene), name_(std::move(name)) {
    handle_ = ObjectRegistry::Register(this);
}

GameObject::~GameObject() {
    scene_->Leave(*this);
    // Components go in attach order and while the handle still resolves; left to the array, they
    // would go last to first, after it had died.
    for (std::size_t i = 0; i < kinds_.size(); ++i) components_[i].reset();
    ObjectRegistry::Unregister(handle_);
}

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    std::string old = std::exchange(name_, std::move(name));
    scene_->Renamed(*this, old);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

bool GameObject::MatchesPath(std::string_view suffix) const {
    const GameObject* at = this;
    // Names are taken from the end: for "No_Main/Info", "Info" is held against this object and
    // "No_Main" against its parent. An empty suffix fits any object, and a leading slash does not
    // tie the match to a root.
    while (!suffix.empty()) {
        if (!at) return false;
        std::size_t slash = suffix.rfind('/');
        std::string_view part = slash == std::string_view::npos ? suffix : suffix.substr(slash + 1);
        if (at->name_ != part) return false;
        suffix = slash == std::string_view::npos ? std::string_view{} : suffix.substr(0, slash);
        at = at->transform_.parent() ? &at->transform_.parent()->gameObject() : nullptr;
    }
    return true;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.Attach(this, &transform_);
    if ((ref.hooks() & Component::kTriggerHook) && !hasTriggerHooks_) {
        hasTriggerHooks_ = true;
        ++triggerHookVersion_;
    }
    const std::size_t n = kinds_.size();
    // Room is a power of two, so the count alone shows a full array: 4 & 3 is 0 and the room grows
    // to 8, while 5 & 4 is 4 and a place is free.
    if ((n & (n - 1)) == 0) {  // full (or empty): twice the room
        auto grown = std::make_unique<std::unique_ptr<Component>[]>(n == 0 ? 1 : 2 * n);
        std::move(components_.get(), components_.get() + n, grown.get());
        components_ = std::move(grown);
    }
    // Pointer and kind are both in place before Wake runs, as it may look the component up or
    // attach another. Growth moves the pointers only, so `ref` stays good.
    components_[n] = std::move(component);
    kinds_.push_back(ref.kind());
    scene_->Attached(ref, n);
    if (activeInHierarchy_) {
        ref.Wake();
        if (activeInHierarchy_) ref.RunEnable();
    }
    return ref;
}

// Interned strings are never freed, so the pointer cannot outlive its text.
void GameObject::SetTag(std::string_view tag) { tag_ = &InternedString(tag); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

// Delivers Awake/OnEnable or OnDisable to this object and its children when their state in the
// hierarchy changes. A callback that flips the state again ends this pass.
void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // Set before the callbacks, so that they see the new state and a SetActive from within is
    // judged against it.
    activeInHierarchy_ = now;
    scene_->NoteActive(*this);
    // Indexed afresh each turn, since a callback may attach a component and Attach may replace the
    // array.
    for (std::size_t i = 0; i < kinds_.size() && activeInHierarchy_ == now; ++i) {
        Component& c = *components_[i];
        if (now) {
            c.Wake();
            if (activeInHierarchy_) c.RunEnable();
        } else {
            c.RunDisable();
            c.StopAllRoutines();
        }
    }
    if (activeInHierarchy_ != now) return;
    auto children = transform_.children();  // callbacks may reparent
    for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::MarkDestroyed() {
    // From here RefreshActive can only find the object inactive, whatever SetActive asks.
    destroyPending_ = true;
    for (Transform* child : transform_.children()) child->gameObject().MarkDestroyed();
}

// Runs the destruction steps of this object and its children; the scene deletes them afterwards.
void GameObject::RunDestroy() {
    if (destroyRan_) return;
    destroyRan_ = true;
    if (activeInHierarchy_) {
        activeInHierarchy_ = false;
        scene_->NoteActive(*this);
        for (const auto& c : components()) {
            c->RunDisable();
            c->StopAllRoutines();
        }
    }
    destroyPending_ = true;
    // For an active parent P and child C the order is: P disabled, C disabled, C's OnDestroy, P's
    // OnDestroy.
    auto children = transform_.children();
    for (Transform* child : children) child->gameObject().RunDestroy();
    // A component that never woke gets no OnDestroy.
    for (const auto& c : components())
        if (c->awoken_) c->OnDestroy();
}

GameObject* GameObject::Find(std::string_view nameOrPathSuffix) {
    for (Scene* scene : Engine::Current().scenes().LoadedScenes())
        if (GameObject* found = scene->Find(nameOrPathSuffix)) return found;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (Scene* scene : Engine::Current().scenes().LoadedScenes())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy_ && *o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : Engine::Current().scenes().LoadedScenes())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy_ && *o->tag_ == tag) found.push_back(o.get());
    return found;
}

void Destroy(GameObject& object, float delay) { Engine::Current().QueueDestroy(object, delay); }

void DontDestroyOnLoad(GameObject& object) {
    Transform* parent = object.transform().parent();
    // Asked for a child, this climbs to the topmost ancestor and moves that whole tree.
    GameObject& root = parent ? *[&] {
        Transform* t = parent;
        while (t->parent()) t = t->parent();
        return &t->gameObject();
    }() : object;
    Scene& persistent = Engine::Current().scenes().persistentScene();
    if (&root.scene() != &persistent) persistent.TakeSubtree(root);
}

GameObject& Instantiate(std::string name, Transform* parent) {
    if (parent) return parent->gameObject().scene().CreateObject(std::move(name), parent);
    Scene* scene = Engine::Current().scenes().activeScene();
    return (scene ? *scene : Engine::Current().scenes().persistentScene()).CreateObject(std::move(name));
}

}  // namespace holdout
