/*
 * Runs each routine as a task holding a stack of coroutine frames, with the started one at the
 * bottom and the child it awaits above it. A routine pauses by storing a wait in its task through
 * SetWait, or by pushing a child through its awaiter; Resume then either stops or goes on with the
 * new top. The two frame passes check the stored waits and resume the tasks that are due. Finished
 * and stopped tasks stay in tasks_ until a pass ends, so its indices hold while routines start or
 * stop others.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace holdout {

void Routine::promise_type::unhandled_exception() {
    // Nothing may escape into the frame loop: the routine ends and says why.
    try {
        // The language calls this function from inside a handler, so a bare throw raises the same
        // exception again and the clauses below can sort it by type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void Routine::Awaiter::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    task->stack.push_back(child);
    task->wait = RoutineWait{RoutineWait::Kind::Immediate};
}

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait) {
    // The stamp makes Ready refuse the wait for the rest of this frame: one set in frame 10 is
    // first tested in frame 11.
    wait.setOnFrame = Engine::Current().clock().frameCount();
    h.promise().task->wait = std::move(wait);
}
}  // namespace detail

RoutineWait WaitForSeconds::Wait() const {
    return RoutineWait(RoutineWait::Kind::GameTime, Engine::Current().clock().time() + seconds);
}
RoutineWait WaitForSecondsRealtime::Wait() const {
    return RoutineWait(RoutineWait::Kind::RealTime, Engine::Current().clock().realtimeSinceStartup() + seconds);
}
RoutineWait NextFrame::Wait() const { return RoutineWait(RoutineWait::Kind::NextFrame); }
RoutineWait EndOfFrame::Wait() const { return RoutineWait(RoutineWait::Kind::EndOfFrame); }
RoutineWait WaitUntil::Wait() const { return RoutineWait(RoutineWait::Kind::Predicate, 0, predicate); }

RoutineTask::~RoutineTask() {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    // Ids count up from 1, so 0 tells the caller that nothing was started.
    if (!h) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->stack.push_back(h);
    h.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    // The first step runs before Start returns and may start further routines. ref survives the
    // growth of tasks_ because the task itself lives on the heap.
    Resume(ref);
    return ref.id;
}

// A stopped routine's frames are freed at once unless it is the one running now, so nothing in
// them outlives the component that owns them.
void RoutineScheduler::Halt(RoutineTask& task) {
    task.stopped = true;
    // A frame that is still executing must not be destroyed; Resume calls Halt again once control
    // is back.
    if (task.running) return;
    for (auto it = task.stack.rbegin(); it != task.stack.rend(); ++it) it->destroy();
    // With the stack emptied, ~RoutineTask does not destroy the same frames a second time.
    task.stack.clear();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id) Halt(*t);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) Halt(*t);
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    while (!task.stack.empty() && !task.stopped) {
        Routine::Handle h = task.stack.back();
        task.wait = RoutineWait{RoutineWait::Kind::Immediate};
        std::size_t depth = task.stack.size();
        h.resume();
        if (h.done()) {
            h.destroy();
            task.stack.pop_back();
            continue;  // the awaiting parent goes on in the same frame
        }
        // If A awaits B, the depth was 1 and the stack now holds 2, so the loop resumes B in this
        // same frame. An unchanged size means that A itself waits.
        if (task.stack.size() == depth) break;  // suspended on a wait, not on a child
    }
    task.running = false;
    if (task.stopped) Halt(task);
}

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
    if (clock_.frameCount() <= wait.setOnFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::Immediate:
        case RoutineWait::Kind::NextFrame: return true;
        // The slack absorbs rounding: ten steps of 0.1 add up to just under 1, yet must satisfy a
        // deadline of 1.
        case RoutineWait::Kind::GameTime: return clock_.time() >= wait.until - 1e-9;
        case RoutineWait::Kind::RealTime: return clock_.realtimeSinceStartup() >= wait.until - 1e-9;
        case RoutineWait::Kind::Predicate: return wait.predicate && wait.predicate();
        // ResumeEndOfFrame picks these by kind and skips this test, so they can resume in the very
        // frame that set them.
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeAfterUpdate() {
    std::size_t count = tasks_.size();  // routines started during this pass wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.stopped && !task.stack.empty() && Ready(task.wait)) Resume(task);
    }
    RemoveFinished();
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.stopped && !task.stack.empty() && task.wait.kind == RoutineWait::Kind::EndOfFrame)
            Resume(task);
    }
    RemoveFinished();
}

void RoutineScheduler::RemoveFinished() {
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        return !t->running && (t->stopped || t->stack.empty());
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) {
        return !t->stopped && !t->stack.empty();
    }));
}

}  // namespace holdout
