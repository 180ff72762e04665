#pragma once
// The thread the engine was created on. The log, the frame step and everything they reach run
// there alone (callbacks and routines are delivered there too); an assert catches a call from any
// other thread before it races the engine's state.

namespace holdout {

class MainThread {
public:
    // The calling thread is the main one from here on.
    static void Claim();
    // Whether the caller runs on the main thread; true before any engine claimed one.
    static bool IsCurrent();
};

}  // namespace holdout
