#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"

#include <cstdint>
#include <string>

namespace Tamsel::Zones {
class IZonesSystem;
class SlotController;
class ZoneController;
} // namespace Tamsel::Zones

namespace Tamsel::Brovan::Game::People {

// Sends the person to a slot of a zone: the slot of a known index, or one drawn among the zone's slots that
// the query accepts; locked for the person when asked (a slot locked earlier stays locked). How the person
// gets there is the subclass's: a walk or a jump.
class PeopleGoToSlotBase : public BrovanPeopleFsmBaseAction {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

protected:
    virtual std::string GetZoneId() const = 0;
    virtual bool MustBeFree() const = 0;
    virtual bool LockSlot() const = 0;
    virtual Zones::eSlotType SlotType() const { return Zones::eSlotType::Point; }
    virtual bool SlotIdIsKnown() const { return false; }
    virtual std::int32_t GetSlotId() const { return 0; }
    // The slot's type is SlotType() and, when MustBeFree(), it is free.
    virtual bool Query(const Tamsel::Zones::SlotController& slot) const;
    virtual void OnZoneNotFound() {}
    virtual void OnSlotNotFound() {}
    virtual void OnSuccess() {}
    // Takes the person to the slot.
    virtual void Go(const Tamsel::Zones::SlotController& slot) = 0;

    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
};

// Walks to the slot, with path finding and no final turn; the arrival sends "NAVIGATION_COMPLETED" later.
class PeopleMoveToSlotBase : public PeopleGoToSlotBase {
protected:
    void Go(const Tamsel::Zones::SlotController& slot) override;
};

// Jumps to the slot's position and rotation, stopping any walk.
class PeopleTeleportToSlotBase : public PeopleGoToSlotBase {
protected:
    void Go(const Tamsel::Zones::SlotController& slot) override;
};

} // namespace Tamsel::Brovan::Game::People
