#pragma once

#include "Game/People/Fsm/PeopleGoToSlotBase.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

// The choices of a walk or jump to a slot that the graph makes: a slot by index, or a random slot of a type,
// free or not, locked or not; `Base` goes there.
template <class Base>
class PeopleSlotChoiceAction : public Base {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Authored("slotIdIsKnown", slotIdIsKnown, false);
        parameters.Choice("slotType", slotType, EnumFieldNames(Zones::eSlotType{}), Zones::eSlotType::Point);
        parameters.Bind("slotId", slotId, 0);
        parameters.Bind("mustBeFree", mustBeFree, false);
        parameters.Bind("lockSlot", lockSlot, false);
        parameters.Bind("zoneNotFoundEvent", zoneNotFoundEvent);
        parameters.Bind("slotNotFoundEvent", slotNotFoundEvent);
    }

    bool slotIdIsKnown = false;
    Zones::eSlotType slotType = Zones::eSlotType::Point;
    Platform::Fsm::MachineInt slotId;
    Platform::Fsm::MachineBool mustBeFree, lockSlot;
    Platform::Fsm::EventName zoneNotFoundEvent, slotNotFoundEvent;

protected:
    bool MustBeFree() const override { return mustBeFree.Value(); }
    bool LockSlot() const override { return lockSlot.Value(); }
    Zones::eSlotType SlotType() const override { return slotType; }
    bool SlotIdIsKnown() const override { return slotIdIsKnown; }
    std::int32_t GetSlotId() const override { return slotId.Value(); }
    void OnZoneNotFound() override { this->SendEvent(zoneNotFoundEvent); }
    void OnSlotNotFound() override { this->SendEvent(slotNotFoundEvent); }
};

// To a slot of the zone `zoneId`.
template <class Base>
class PeopleZoneSlotAction : public PeopleSlotChoiceAction<Base> {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Bind("zoneId", zoneId);
        PeopleSlotChoiceAction<Base>::Bind(parameters);
    }
    Platform::Fsm::MachineString zoneId;

protected:
    std::string GetZoneId() const override { return zoneId.Value(); }
};

// To a slot of the person's own zone.
template <class Base>
class PeopleAssociatedZoneSlotAction : public PeopleSlotChoiceAction<Base> {
protected:
    std::string GetZoneId() const override {
        const auto* associated = this->Person ? this->Person->AssociatedZone() : nullptr;
        return associated && associated->HasZone() ? associated->AssociatedZone()->Model().id : std::string();
    }
};

} // namespace Tamsel::Brovan::Game::People
