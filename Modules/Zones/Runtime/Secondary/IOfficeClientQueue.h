#pragma once

namespace Tamsel::Brovan::Zones {

// Whether an office can take one more client into its line; the office rooms implement it.
class IOfficeClientQueue {
public:
    virtual ~IOfficeClientQueue() = default;
    virtual bool CanAcceptClientInQueue() const = 0;
};

} // namespace Tamsel::Brovan::Zones
