/*
 * Holds the registered scenes and at most one waiting load, which a newer request replaces. The
 * load calls only resolve a scene and schedule it; ProcessPending later decides whether it is due
 * and hands it to Switch, which tears the active scene down before it builds the next.
 * LoadSceneNow goes to Switch directly. The persistent scene is kept apart and is emptied only by
 * UnloadAll.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace holdout {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(SceneInfo info) {
    // A known name is overwritten in place, so pointers to its entry stay valid and a load already
    // waiting uses the new builder.
    for (auto& existing : registry_)
        if (existing->name == info.name) {
            *existing = std::move(info);
            return;
        }
    registry_.push_back(std::make_unique<SceneInfo>(std::move(info)));
}

const SceneInfo* SceneManager::Info(std::string_view name) const {
    for (const auto& info : registry_)
        if (info->name == name) return info.get();
    return nullptr;
}

const SceneInfo* SceneManager::Info(int buildIndex) const {
    // Scenes reachable by name only carry -1; without this check, asking for -1 would return the
    // first of them.
    if (buildIndex < 0) return nullptr;
    for (const auto& info : registry_)
        if (info->buildIndex == buildIndex) return info.get();
    return nullptr;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& info : registry_) names.push_back(info->name);
    return names;
}

namespace {
std::string KnownList(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}
}  // namespace

const SceneInfo* SceneManager::Resolve(std::string_view name) const {
    const SceneInfo* info = Info(name);
    if (!info) Log::Error("scene '" + std::string(name) + "' is not registered (known: " + KnownList(RegisteredNames()) + ")");
    return info;
}

const SceneInfo* SceneManager::Resolve(int buildIndex) const {
    const SceneInfo* info = Info(buildIndex);
    if (!info) Log::Error("no scene has build index " + std::to_string(buildIndex));
    return info;
}

void SceneManager::Schedule(const SceneInfo* info, std::shared_ptr<AsyncLoad> async, int framesToWait) {
    // Code that polls the older handle can stop waiting, although its scene was never built.
    if (pending_ && pending_->async) pending_->async->isDone = true;  // superseded by the newer load
    pending_ = Pending{info, std::move(async), framesToWait};
}

bool SceneManager::LoadScene(std::string_view name) {
    const SceneInfo* info = Resolve(name);
    if (info) Schedule(info, nullptr, 0);
    return info != nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    const SceneInfo* info = Resolve(buildIndex);
    if (info) Schedule(info, nullptr, 0);
    return info != nullptr;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneInfo* info = Resolve(name);
    if (!info) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    // With one frame to wait, the first ProcessPending only counts down and reports 0.9; the
    // second may switch.
    Schedule(info, op, 1);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    const SceneInfo* info = Resolve(buildIndex);
    if (!info) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    Schedule(info, op, 1);
    return op;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    const SceneInfo* info = Resolve(name);
    if (!info) return false;
    // Otherwise a load requested earlier would replace this scene at the next ProcessPending.
    pending_.reset();
    Switch(*info);
    return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes{persistent_.get()};
    if (active_) scenes.push_back(active_.get());
    return scenes;
}

void SceneManager::ProcessPending() {
    if (!pending_) return;
    Pending& p = *pending_;
    if (p.async) {
        p.async->progress = 0.9f;
        if (p.framesToWait > 0) {
            --p.framesToWait;
            return;
        }
        // The load stays pending at 0.9 and is asked again on each call until activation is
        // allowed.
        if (!p.async->allowSceneActivation) return;
    }
    Pending done = std::move(p);
    // Cleared before Switch, because a builder or listener may request another load; clearing
    // afterwards would throw that request away.
    pending_.reset();
    Switch(*done.info);
    if (done.async) {
        done.async->progress = 1;
        done.async->isDone = true;
    }
}

void SceneManager::Switch(const SceneInfo& info) {
    if (active_) {
        // Listeners still find the old scene whole here.
        sceneUnloading(*active_);
        // reset empties the pointer before it deletes, so activeScene() is null while the old
        // scene's destruction steps run.
        active_.reset();
    }
    // Made active before it is built, so the builder can already reach it through activeScene().
    active_ = std::make_unique<Scene>(info.name, info.buildIndex);
    if (info.build) info.build(*active_);
    sceneLoaded(*active_);
}

void SceneManager::UnloadAll() {
    pending_.reset();
    if (active_) {
        sceneUnloading(*active_);
        active_.reset();
    }
    // The persistent scene is emptied but not deleted, so persistentScene() stays valid and a
    // second call finds nothing left to unload.
    if (persistent_) persistent_->DestroyAll();
}

}  // namespace holdout
