/*
 * Each started routine becomes one heap-held task, which owns its coroutine frames and its current
 * wait. Start runs the first step; the two Resume passes carry it on, then drop the tasks that
 * have ended.
 */
#pragma once
// Keeps the running routines of every component and resumes them at their frame phases.

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace holdout {

class Component;
class Clock;

struct RoutineTask {
    RoutineId id = 0;
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;  // innermost awaited routine last
    RoutineWait wait;
    bool running = false;
    bool stopped = false;

    ~RoutineTask();
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    std::size_t RunningCount() const;

    const Clock& clock() const { return clock_; }

private:
    void Resume(RoutineTask& task);
    void Halt(RoutineTask& task);
    bool Ready(const RoutineWait& wait) const;
    void RemoveFinished();

    const Clock& clock_;
    // Held by pointer because each promise keeps the raw address of its task, which must not move
    // when the vector grows.
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineId nextId_ = 1;
};

}  // namespace holdout
