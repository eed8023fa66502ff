/*
 * Shows or hides one manager's person, keeping only the person's id between calls and checking
 * through Person() that it still leads to this manager before anything is touched.
 */
#include "Game/Managers/ManagerView.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Managers {

Brovan::People::BrovanPeopleController* ManagerView::Person() const {
    if (!personId) return nullptr;
    auto* person = dynamic_cast<Brovan::People::BrovanPeopleController*>(registry.Find(*personId));
    // The id may have gone to somebody else since.
    if (!person || !person->HasModel() || person->Model().Template().id != managerId) return nullptr;
    return person;
}

void ManagerView::ShowUnlocked() {
    if (Person() || noPerson) return;
    // The id of a person that is gone is dropped first, so a failed creation leaves none behind.
    personId.reset();
    Brovan::People::BrovanPeopleController* person = people.CreateController(managerId);
    if (!person) {
        // Never set back, not even by ShowLocked, so later hires neither try again nor repeat the
        // error.
        noPerson = true;
        Platform::Engine::Log::Error("#Managers# The manager " + managerId +
                                     " has no people row: it counts, but nobody shows it in the city.");
        return;
    }
    personId = person->Id();
    person->SpawnInWorld();
}

void ManagerView::ShowLocked() {
    // The person leaves the world before the registry; when it is already gone, only the stored id
    // is cleared.
    if (Brovan::People::BrovanPeopleController* person = Person()) {
        person->DespawnFromWorld();
        people.Remove(*person);
    }
    personId.reset();
}

} // namespace Tamsel::Brovan::Game::Managers
