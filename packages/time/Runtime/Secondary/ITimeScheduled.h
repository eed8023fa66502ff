#pragma once

#include "packages/time/Runtime/Primary/TimeSchedule.h"

#include <vector>

namespace Tamsel::Time {

// A scene element that the day clock switches on and off by its time-of-day windows. The clock only calls
// it; the element keeps its own IsOnSchedule. An element that is a scene component is dropped by the clock
// once it is destroyed; any other element must unregister before it goes.
class ITimeScheduled {
public:
    virtual ~ITimeScheduled() = default;

    virtual const std::vector<TimeSchedule>& Schedule() const = 0;
    virtual bool IsOnSchedule() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnTimeScheduleStart(int unifiedTime) = 0;
    virtual void OnTimeScheduleFinish(int unifiedTime) = 0;
};

} // namespace Tamsel::Time
