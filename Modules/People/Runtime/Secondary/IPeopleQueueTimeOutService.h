#pragma once

namespace Tamsel::Brovan::People {

class BrovanPeopleController;

// How long a person may wait in a line before it gives up.
class IPeopleQueueTimeOutService {
public:
    virtual ~IPeopleQueueTimeOutService() = default;
    // Seconds; 0 where the person's zone sets no time-out.
    virtual float GetCustomTimeOut(const BrovanPeopleController& controller) const = 0;
};

} // namespace Tamsel::Brovan::People
