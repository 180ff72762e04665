#pragma once
// The game clock. `time` and `deltaTime` follow `timeScale` (0 paused, 1 normal, 2 double speed);
// the real-time values do not. Headless runs advance it by a fixed step; a window advances it by
// the measured frame time, clamped to `maxDeltaTime`.

namespace holdout {

class Clock {
public:
    // Starts a new frame that lasted `realSeconds` (clamped to 0 to maxDeltaTime; NaN counts as 0).
    void Advance(double realSeconds);

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double timeScale() const { return timeScale_; }
    // Far above any speed the game offers; a larger scale would only teleport what moves.
    static constexpr double kMaxTimeScale = 100;
    // Clamped to 0 to kMaxTimeScale; NaN pauses, as nothing may ever advance by NaN.
    void SetTimeScale(double scale);
    double realtimeSinceStartup() const { return realtime_; }
    double unscaledDeltaTime() const { return unscaledDelta_; }
    long long frameCount() const { return frame_; }
    double maxDeltaTime() const { return maxDelta_; }
    void SetMaxDeltaTime(double seconds) { maxDelta_ = seconds; }

private:
    double time_ = 0;
    double deltaTime_ = 0;
    double timeScale_ = 1;
    double realtime_ = 0;
    double unscaledDelta_ = 0;
    double maxDelta_ = 1.0 / 3.0;  // a long stall must not teleport enemies across the map
    long long frame_ = 0;
};

// Game code's view of the running engine's clock.
struct Time {
    static float time();
    static float deltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float realtimeSinceStartup();
    static float unscaledDeltaTime();
    static long long frameCount();
};

}  // namespace holdout
