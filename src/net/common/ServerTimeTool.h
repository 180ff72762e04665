#pragma once
// The clock that request timestamps come from: a reference Unix time, advanced by the engine's
// real time since start-up (so a paused game does not stop it).

#include <cstdint>

namespace holdout {

class ServerTimeTool {
public:
    // Takes `seconds` (since 1970, UTC) as the time now; ignored unless above 0 and new.
    static void Set(double seconds);
    static double ServerTimeSpanSeconds();
    // Rounded to the nearest second, halves to even.
    static std::int32_t ServerTimeSpanSecondsInt32();

private:
    static inline double serverTimeSpanSeconds = 0;
    static inline double realtimeSinceStartup = 0;  // engine real time when the reference was set
};

}  // namespace holdout
