#pragma once

namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}

namespace Tamsel::Brovan::Zones {

// An office room as its lawyer's actions see it: the office room controller implements it.
class ILawyerOfficeZone {
public:
    virtual ~ILawyerOfficeZone() = default;
    virtual bool CanStartProcedure() const = 0;
    // Pays and completes the client's procedure.
    virtual void ProcessClient() = 0;
    // The office's current client; none without one.
    virtual People::BrovanPeopleController* CurrentClient() const = 0;
};

} // namespace Tamsel::Brovan::Zones
