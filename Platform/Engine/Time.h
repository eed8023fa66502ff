#pragma once

#include <cstdint>

namespace Platform::Engine {

// The frame clock. The world's frame loop advances it once a frame; everything else only reads it.
// Game time is scaled by the time scale, real time is not. In a simulated run real time advances by the
// frame step too, so a headless run is the same every time.
class Time {
public:
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game seconds since the start, scaled.
    double time() const { return time_; }
    // Seconds since the start, not scaled, capped per frame like the delta.
    double unscaledTime() const { return unscaledTime_; }
    // Seconds since the start on the real (or simulated real) clock, never capped.
    double realtimeSinceStartup() const { return realtime_; }
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // The longest frame the game is told about, so that one slow frame cannot make the simulation spiral.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds > 0.0f ? seconds : maximumDeltaTime_; }

    // Starts a new frame that lasted `realSeconds`.
    void Advance(double realSeconds);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
};

} // namespace Platform::Engine
