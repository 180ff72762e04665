#include "platform/core/Engine.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Scene.h"

namespace holdout {
namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    assert(current == nullptr && "one engine at a time");
    current = this;
    MainThread::Claim();
    scenes_.sceneLoaded.Add([this](Scene& s) { ForEachSystem([&](EngineSystem& sys) { sys.OnSceneLoaded(s); }); });
    scenes_.sceneUnloading.Add([this](Scene& s) { ForEachSystem([&](EngineSystem& sys) { sys.OnSceneUnloading(s); }); });
}

Engine::~Engine() {
    Shutdown();
    current = nullptr;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    ForEachSystem([](EngineSystem& sys) { sys.OnShutdown(); });
    scenes_.UnloadAll();
    // Systems go last: the objects' destruction steps may still have talked to them.
    systems_.clear();
}

Engine& Engine::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Step(double realSeconds) {
    assert(MainThread::IsCurrent() && "the engine steps on the thread that created it");
    clock_.Advance(realSeconds);
    ForEachSystem([](EngineSystem& sys) { sys.BeforeUpdate(); });
    RunStarts();
    RunUpdates(false);
    routines_.ResumeAfterUpdate();
    ForEachSystem([](EngineSystem& sys) { sys.AfterUpdate(); });
    ForEachSystem([](EngineSystem& sys) { sys.Physics(); });
    RunUpdates(true);
    ForEachSystem([](EngineSystem& sys) { sys.Render(); });
    routines_.ResumeEndOfFrame();
    ProcessDestroyQueue();
    scenes_.ProcessPending();
    ForEachSystem([](EngineSystem& sys) { sys.EndFrame(); });
}

// Start runs for every component that is active and not yet started, before any Update, in
// walk order; components that become due during the pass ahead of the walk start in it too.
void Engine::RunStarts() {
    for (Scene* scene : scenes_.LoadedScenes())
        scene->starts_.Drain([](Component& c) {
            if (!c.started() && c.isActiveAndEnabled()) c.RunStart();
        });
}

// Only components that have the hook; those that join during the pass wait for the next frame.
void Engine::RunUpdates(bool late) {
    for (Scene* scene : scenes_.LoadedScenes()) {
        ComponentList& list = late ? scene->lateUpdates_ : scene->updates_;
        list.ForEachActive(
            [late](Component& c) {
                if (!c.started_ || !c.enabled_ || !c.owner_->activeInHierarchy_) return;  // isActiveAndEnabled, inline
                if (late) {
                    c.LateUpdate();
                } else {
                    c.Update();
                }
            },
            [](const Component& next) {
                if (next.owner_) next.owner_->PrefetchHead();
            });
    }
}

void Engine::QueueDestroy(GameObject& object, double delaySeconds) {
    if (object.destroyPending()) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({ObjectRef(object), clock_.time() + delaySeconds});
        return;
    }
    object.MarkDestroyed();
    destroyQueue_.push_back(ObjectRef(object));
}

void Engine::ProcessDestroyQueue() {
    std::erase_if(delayedDestroys_, [this](DelayedDestroy& d) {
        GameObject* o = d.object.Get();
        if (!o) return true;
        if (clock_.time() < d.atTime) return false;
        QueueDestroy(*o, 0);
        return true;
    });
    // Destruction steps may destroy more objects; they go in the same frame.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectRef& ref : queue)
            if (GameObject* o = ref.Get()) o->RunDestroy();
        for (Scene* scene : scenes_.LoadedScenes()) scene->RemoveDestroyed();
    }
}

}  // namespace holdout
