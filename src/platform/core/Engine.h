/*
 * Systems sit in one list that serves both as the order of their hook calls and as the table
 * GetSystem searches. Destruction passes through two queues: QueueDestroy files an object under
 * the delayed or the immediate one, and ProcessDestroyQueue, late in Step, moves those that are
 * due across and runs their destruction steps. Shutdown does its work once, whether called
 * directly or by the destructor.
 */
#pragma once
// The frame loop and the owner of the clock, the scenes, the routines and the subsystems.
// One engine runs at a time; game code reaches it through Engine::Current() and the facades
// (Time, GameObject::Find, ...).

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace holdout {

class GameObject;

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        // Taken before the move empties `system`; the object itself stays put, so the reference
        // holds until Shutdown clears the list.
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        return AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* GetSystem() const {
        // Matches exactly the type named when the system was added: one added as a base type is
        // not found by its derived type.
        for (const auto& entry : systems_)
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
        return nullptr;
    }

    // Runs one frame that lasted `realSeconds`.
    void Step(double realSeconds);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void QueueDestroy(GameObject& object, double delaySeconds);
    void Shutdown();

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    // atTime is on the engine clock: a delay of 2 asked for at time 5 gives 7, and the object goes
    // in the first frame whose time has reached 7.
    struct DelayedDestroy {
        ObjectRef object;
        double atTime;
    };
    template <class Fn>
    void ForEachSystem(Fn fn) {
        // Goes by index and reads the size anew each round, because a hook that adds a system may
        // move the vector's storage.
        for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
    }
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroyQueue();

    Clock clock_;
    // Built from clock_, which therefore has to be declared before it.
    RoutineScheduler routines_{clock_};
    SceneManager scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace holdout
