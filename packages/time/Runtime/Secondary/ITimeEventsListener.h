#pragma once

namespace Tamsel::Time {

// Hears the day clock's changes of game minute, hour and day, each with the unified time (hhmm) reached.
class ITimeEventsListener {
public:
    virtual ~ITimeEventsListener() = default;

    virtual void OnGameMinuteElapsed(int unifiedTime) = 0;
    virtual void OnGameHourElapsed(int unifiedTime) = 0;
    virtual void OnGameDayElapsed(int unifiedTime) = 0;
};

} // namespace Tamsel::Time
