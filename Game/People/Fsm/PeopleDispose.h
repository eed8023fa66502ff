#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"

namespace Tamsel::Brovan::Game::People {

// Takes the person out of the people registry.
class PeopleDispose final : public BrovanPeopleFsmBaseAction {
public:
    void Inject(Platform::DI::DiContainer& container) override;
    void OnEnter() override;

private:
    Brovan::People::IBrovanPeopleSystem* peopleSystem = nullptr;
};

} // namespace Tamsel::Brovan::Game::People
