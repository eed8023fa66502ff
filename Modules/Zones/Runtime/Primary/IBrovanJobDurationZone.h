#pragma once

namespace Tamsel::Brovan::Zones {

// A zone whose own jobs last a time the zone works out.
class IBrovanJobDurationZone {
public:
    virtual ~IBrovanJobDurationZone() = default;
    // Seconds.
    virtual float GetJobDuration() const = 0;
};

} // namespace Tamsel::Brovan::Zones
