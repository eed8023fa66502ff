#pragma once

namespace Tamsel::Time {

// A time-of-day window in unified times (hhmm). An element is inside it strictly between the two times.
struct TimeSchedule {
    int startTime = 0;
    int finishTime = 0;

    bool ValidateFinishTime(int finish) const { return startTime < finish; }
};

} // namespace Tamsel::Time
