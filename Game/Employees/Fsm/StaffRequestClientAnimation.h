/*
 * On entering its state the action asks the base for the client, requests the animation on it when
 * there is one and sends the event otherwise. It finishes in the same call either way, so the
 * state does not wait for the clip to end.
 */
#pragma once

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/MachineValue.h"

namespace Tamsel::Brovan::Game::Employees {

// Asks the staff member's client (`Base::GetAssociatedClient`) to play an animation; `clientNotFound` without one.
template <class Base>
class StaffRequestClientAnimation : public Base {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override {
        parameters.Bind("animationName", animationName);
        parameters.Bind("isOneShot", isOneShot, false);
        parameters.Bind("clientNotFound", clientNotFound);
    }
    void OnEnter() override {
        if (Brovan::People::BrovanPeopleController* client = this->GetAssociatedClient())
            this->RequestAnimation(*client, animationName.Value(), isOneShot.Value());
        else
            this->SendEvent(clientNotFound);
        // Comes after the event and on both branches, so a missing client cannot hold the state
        // open.
        this->Finish();
    }

    Platform::Fsm::MachineString animationName;
    Platform::Fsm::MachineBool isOneShot;
    Platform::Fsm::EventName clientNotFound;
};

} // namespace Tamsel::Brovan::Game::Employees
