#include "Game/People/Fsm/PeopleDispose.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::People {

void PeopleDispose::Inject(Platform::DI::DiContainer& container) {
    peopleSystem = container.TryResolve<Brovan::People::IBrovanPeopleSystem>();
}

void PeopleDispose::OnEnter() {
    // The person may be freed by its removal: nothing of this action is touched after it.
    Brovan::People::BrovanPeopleController* person = Person;
    Finish();
    if (peopleSystem && person) peopleSystem->Remove(*person);
}

} // namespace Tamsel::Brovan::Game::People
