#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine's frame loop.
//
//   Routine CountIn(int n) {
//       for (int i = n; i >= 0; --i) {
//           label->SetText(std::to_string(i));
//           co_await WaitForSeconds{1};   // game time: a pause holds the count-in
//       }
//   }
//   StartRoutine(CountIn(6));
//
// A routine runs at once up to its first wait. Waits are resumed after Update (game and real
// time, next frame, predicates) or at the end of the frame. A routine may co_await another
// Routine and continues when that one finishes.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace holdout {

using RoutineId = std::uint64_t;
struct RoutineTask;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineTask* task = nullptr;  // the scheduler's record this frame is running in
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await OtherRoutine(): the caller continues once the other routine has finished.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Immediate, NextFrame, GameTime, RealTime, Predicate, EndOfFrame };
    RoutineWait() = default;
    explicit RoutineWait(Kind k, double u = 0, std::function<bool()> p = {}) : kind(k), until(u), predicate(std::move(p)) {}

    Kind kind = Kind::NextFrame;
    double until = 0;                 // seconds on the game or real clock
    std::function<bool()> predicate;  // Predicate: resumes once this returns true
    long long setOnFrame = 0;
};

namespace detail {
void SetWait(Routine::Handle h, RoutineWait wait);
}

// Base of the waits: they never complete without giving up the frame.
template <class Self>
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, static_cast<const Self*>(this)->Wait()); }
    void await_resume() const noexcept {}
};

// Seconds of game time: stands still while the game is paused.
struct WaitForSeconds : WaitAwaiter<WaitForSeconds> {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    RoutineWait Wait() const;
};

// Seconds of real time: runs on while the game is paused.
struct WaitForSecondsRealtime : WaitAwaiter<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    RoutineWait Wait() const;
};

struct NextFrame : WaitAwaiter<NextFrame> {
    RoutineWait Wait() const;
};

struct EndOfFrame : WaitAwaiter<EndOfFrame> {
    RoutineWait Wait() const;
};

// Checked once a frame after Update, starting with the next frame.
struct WaitUntil : WaitAwaiter<WaitUntil> {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    RoutineWait Wait() const;
};

}  // namespace holdout
