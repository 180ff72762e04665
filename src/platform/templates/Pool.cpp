/*
 * Hands out template instances and takes them back for reuse. Spawn looks for a waiting instance
 * first and builds one only when none is usable; Release switches the instance off and files it
 * under its template's name, the key Spawn searches by. The PooledObject component links the two:
 * its presence makes Release park instead of destroy, and its flag keeps an instance from being
 * parked twice.
 */
#include "platform/templates/Pool.h"

#include <cassert>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/PooledObject.h"
#include "platform/templates/RestartOnReuse.h"

namespace holdout {
namespace {

Scene& TargetScene() {
    SceneManager& scenes = Engine::Current().scenes();
    return scenes.activeScene() ? *scenes.activeScene() : scenes.persistentScene();
}

void ForEachComponent(GameObject& object, const std::function<void(Component&)>& fn) {
    for (const auto& c : object.components()) fn(*c);
    for (Transform* child : object.transform().children()) ForEachComponent(child->gameObject(), fn);
}

}  // namespace

Pool& Pool::Current() {
    Pool* pool = Engine::Current().GetSystem<Pool>();
    assert(pool && "the engine has no Pool system");
    return *pool;
}

const Template* Pool::FindTemplate(std::string_view name) const {
    const Template* t = templates_.Find(name);
    if (!t) Log::Error("no template named '" + std::string(name) + "'");
    return t;
}

GameObject* Pool::Spawn(std::string_view templateName, Vec2 position, float rotation) {
    const Template* t = FindTemplate(templateName);
    if (!t) return nullptr;
    if (GameObject* reused = TakeWaiting(*t)) {
        Reuse(*reused, *t, position, rotation);
        return reused;
    }
    GameObject& object = t->Instantiate(TargetScene(), position, rotation);
    object.AddComponent<PooledObject>(t->name());
    return &object;
}

GameObject* Pool::Instantiate(std::string_view templateName, Vec2 position, float rotation) {
    const Template* t = FindTemplate(templateName);
    return t ? &t->Instantiate(TargetScene(), position, rotation) : nullptr;
}

// Takes the most recently released instance first. Entries whose object is gone or about to be
// destroyed are dropped on the way, so a later call does not meet them again.
GameObject* Pool::TakeWaiting(const Template& t) {
    auto it = waiting_.find(t.name());
    if (it == waiting_.end()) return nullptr;
    std::vector<ObjectRef>& list = it->second;
    while (!list.empty()) {
        GameObject* object = list.back().Get();
        list.pop_back();
        if (object && !object->destroyPending()) return object;  // its scene may have gone meanwhile
    }
    return nullptr;
}

// Puts a waiting instance back into play as if it were new: the template's place and size, its
// name, and a fresh Start for the components that ask for one.
void Pool::Reuse(GameObject& object, const Template& t, Vec2 position, float rotation) {
    object.SetName(t.InstanceName());
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotation(rotation);
    object.transform().SetLocalScale(t.root().scale);
    ForEachComponent(object, [](Component& c) {
        if (dynamic_cast<RestartOnReuse*>(&c)) c.ResetStart();
    });
    // Cleared before SetActive, so that a Release made while the object is being activated finds
    // it in play and parks it instead of warning about a second release.
    object.GetComponent<PooledObject>()->inPool_ = false;
    object.SetActive(t.root().active);
}

void Pool::Release(GameObject& object) {
    if (object.destroyPending()) return;
    PooledObject* pooled = object.GetComponent<PooledObject>();
    if (!pooled) {
        Destroy(object);
        return;
    }
    if (pooled->inPool_) {
        Log::Warning("'" + object.name() + "' released twice; it is already in the pool");
        return;
    }
    // Set before deactivation, so a second Release made during it only warns and does not list the
    // instance twice.
    pooled->inPool_ = true;
    object.SetActive(false);
    // Back to the scene's root: a parked instance must not count as its old parent's child.
    object.transform().SetParent(nullptr);
    waiting_[pooled->templateName()].push_back(ObjectRef(object));
}

std::size_t Pool::WaitingCount(std::string_view templateName) const {
    auto it = waiting_.find(templateName);
    if (it == waiting_.end()) return 0;
    std::size_t n = 0;
    // Stale entries can stay listed until a Spawn or a scene unload drops them, so they are
    // skipped here: three released and one destroyed since gives 2.
    for (const ObjectRef& ref : it->second)
        if (ref.Alive() && !ref->destroyPending()) ++n;
    return n;
}

void Pool::OnSceneUnloading(Scene& scene) {
    // Alive is tested first because only a living object can be asked for its scene. Waiting
    // instances in other scenes stay listed.
    for (auto& [name, list] : waiting_)
        std::erase_if(list, [&scene](const ObjectRef& ref) { return !ref.Alive() || &ref->scene() == &scene; });
}

}  // namespace holdout
