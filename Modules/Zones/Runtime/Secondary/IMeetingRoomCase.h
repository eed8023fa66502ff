#pragma once

namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}

namespace Tamsel::Brovan::Zones {

// A meeting room as its partner's actions see it: the special case assigned to it and that case's client. The
// meeting room controller implements it.
class IMeetingRoomCase {
public:
    virtual ~IMeetingRoomCase() = default;
    virtual bool HasAssignedCase() const = 0;
    // None without a case.
    virtual People::BrovanPeopleController* AssignedCaseClient() const = 0;
};

} // namespace Tamsel::Brovan::Zones
