#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace holdout {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    if (parent && &parent->gameObject().scene() != this) return parent->gameObject().scene().CreateObject(std::move(name), parent);
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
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
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyed() && o->MatchesPath(nameOrPathSuffix)) return o.get();
    return nullptr;
}

void Scene::DestroyAll() {
    unloading_ = true;
    auto roots = roots_;
    for (Transform* root : roots)
        if (!root->gameObject().destroyed()) root->gameObject().MarkDestroyed();
    for (Transform* root : roots) root->gameObject().RunDestroy();
    // Destruction steps may have created objects; those go too, without callbacks of their own.
    roots_.clear();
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
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(), [o](const auto& p) { return p.get() == o; });
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = this;
    }
}

void Scene::RemoveDestroyed() {
    bool any = std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed(); });
    if (!any) return;
    std::erase_if(roots_, [](Transform* t) { return t->gameObject().destroyed(); });
    // Detach survivors' links to dying children before the children are freed.
    for (const auto& o : objects_)
        if (!o->destroyed()) std::erase_if(o->transform().children_, [](Transform* c) { return c->gameObject().destroyed(); });
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

}  // namespace holdout
