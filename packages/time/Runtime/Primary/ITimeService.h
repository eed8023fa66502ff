#pragma once

#include <string>

namespace Tamsel::Time {

class ITimeScheduled;

// The in-game day clock. Times are unified times: hour x 100 + minute (1430 is 14:30); durations the same
// without the wrap at 24 hours (days x 2400 + hours x 100 + minutes).
class ITimeService {
public:
    virtual ~ITimeService() = default;

    // The real-clock source's Unix seconds.
    virtual int RealTime() const = 0;
    // The unified time of the clock's hour and minute.
    virtual int GameTime() const = 0;
    // Advances the clock by `deltaTime` real seconds.
    virtual void Tick(float deltaTime) = 0;
    virtual void SetGameTime(int unifiedTime) = 0;
    virtual void AdvanceGameTime(int gameMinutes) = 0;
    virtual std::string ToReadableGameTime(int gameTime) const = 0;
    virtual void Register(ITimeScheduled& timeScheduled) = 0;
    virtual void Unregister(ITimeScheduled& timeScheduled) = 0;
    virtual int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const = 0;
    virtual float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const = 0;
};

} // namespace Tamsel::Time
