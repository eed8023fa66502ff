/*
 * Moves the frame clock on by one frame: real time takes the full duration, the other clocks a
 * capped one, scaled for game time.
 */
#include "Platform/Engine/Time.h"

#include <algorithm>

namespace Platform::Engine {

void Time::Advance(double realSeconds) {
    // A negative duration counts as zero, so no clock runs backwards, yet the frame is still
    // counted.
    realSeconds = std::max(0.0, realSeconds);
    realtime_ += realSeconds;
    double unscaled = std::min(realSeconds, static_cast<double>(maximumDeltaTime_));
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(unscaled * timeScale_);
    unscaledTime_ += unscaled;
    time_ += unscaled * timeScale_;
    ++frameCount_;
}

} // namespace Platform::Engine
