/*
 * Bridges a case's client to a person in the people registry. Each call looks the person up by id
 * at the moment of use, passing the request on when it is found and leaving it out when it is
 * gone. The record beside it keeps row, zone, visual and name, so these can still be read and
 * saved after the person has left.
 */
#include "Game/Cases/Ports/PeopleCaseClient.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeoplePersistentModel.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"

namespace Tamsel::Brovan::Game::Cases {

void PeopleCaseClient::AssignSpecificVisualAndName(std::int32_t visualId, std::int32_t nameId) {
    // The record is written whatever the lookup finds, so the values hold even when the person is
    // missing or is not a BrovanPeopleController.
    record.visualId = visualId;
    record.nameId = nameId;
    // A person of the game wears the look and the name: they are what its body shows when it spawns.
    if (auto* person = dynamic_cast<Brovan::People::BrovanPeopleController*>(Person()))
        person->AssignSpecificVisualAndName(visualId, nameId);
}

void PeopleCaseClient::SpawnInWorld() {
    if (auto* person = Person()) person->SpawnInWorld();
}

bool PeopleCaseClient::IsInWorld() const {
    auto* person = Person();
    // Being registered is not enough: the person counts as in the world only while it has a view.
    return person && person->BaseView();
}

void PeopleCaseClient::SendEvent(std::string_view eventName) {
    if (auto* person = Person()) person->SendEvent(eventName);
}

void PeopleCaseClient::LoadPersistentData(const CaseClientPersistentModel& saved) {
    record.associatedZoneId = saved.associatedZoneId;
    record.visualId = saved.visualId;
    record.nameId = saved.nameId;
    if (auto* person = dynamic_cast<Brovan::People::BrovanPeopleController*>(Person())) {
        // The person takes a record of its own type, filled from the merged one, so its row id is
        // the one this client was made with.
        Brovan::People::BrovanPeoplePersistentModel own;
        own.staticId = record.staticId;
        own.associatedZoneId = record.associatedZoneId;
        own.visualId = record.visualId;
        own.nameId = record.nameId;
        person->LoadPersistentData(own);
    }
}

// The result may be null, so callers check it at each use and should not store it.
Tamsel::People::PeopleController* PeopleCaseClient::Person() const { return people.Find(id); }

} // namespace Tamsel::Brovan::Game::Cases
