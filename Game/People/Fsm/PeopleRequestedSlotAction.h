/*
 * Gives a slot-seeking base action its zone and slot from the request the person currently
 * carries, so that the graph supplies just the two flags and the two failure events. Both getters
 * look the request up again on each call through one private helper, and nothing is cached between
 * them. The flags and events reach the base through the protected overrides.
 */
#pragma once

#include "Game/People/Fsm/PeopleGoToSlotBase.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/MachineValue.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::People {

// To the slot that the person's current request of class `Request` names; without one the zone is "none" and
// the index -1, so the zone is not found.
template <class Base, class Request>
class PeopleRequestedSlotAction : public Base {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Bind("mustBeFree", mustBeFree, false);
        parameters.Bind("lockSlot", lockSlot, false);
        parameters.Bind("zoneNotFoundEvent", zoneNotFoundEvent);
        parameters.Bind("slotNotFoundEvent", slotNotFoundEvent);
    }

    Platform::Fsm::MachineBool mustBeFree, lockSlot;
    Platform::Fsm::EventName zoneNotFoundEvent, slotNotFoundEvent;

protected:
    std::string GetZoneId() const override {
        const Request* request = Requested();
        return request ? request->zoneId : std::string("none");
    }
    std::int32_t GetSlotId() const override {
        const Request* request = Requested();
        return request ? request->slotId : -1;
    }
    // The index comes from the request, so it counts as known even when it is the -1 of a missing
    // request.
    bool SlotIdIsKnown() const override { return true; }
    bool MustBeFree() const override { return mustBeFree.Value(); }
    bool LockSlot() const override { return lockSlot.Value(); }
    void OnZoneNotFound() override { this->SendEvent(zoneNotFoundEvent); }
    void OnSlotNotFound() override { this->SendEvent(slotNotFoundEvent); }

private:
    const Request* Requested() const {
        const auto* requests = this->Person ? this->Person->Requests() : nullptr;
        // The cast makes a request of another class count as no request at all. The pointer is
        // borrowed, and the getters use it within the call and do not keep it.
        return requests ? dynamic_cast<const Request*>(requests->TargetRequest().get()) : nullptr;
    }
};

} // namespace Tamsel::Brovan::Game::People
