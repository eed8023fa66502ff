#include "Game/Cases/Ports/PeopleCaseClient.h"

#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "packages/people/Runtime/Primary/PeopleController.h"

namespace Tamsel::Brovan::Game::Cases {

void PeopleCaseClient::AssignSpecificVisualAndName(std::int32_t visualId, std::int32_t nameId) {
    record.visualId = visualId;
    record.nameId = nameId;
}

void PeopleCaseClient::SpawnInWorld() {
    if (auto* person = Person()) person->SpawnInWorld();
}

bool PeopleCaseClient::IsInWorld() const {
    auto* person = Person();
    return person && person->BaseView();
}

void PeopleCaseClient::SendEvent(std::string_view eventName) {
    if (auto* person = Person()) person->SendEvent(eventName);
}

void PeopleCaseClient::LoadPersistentData(const CaseClientPersistentModel& saved) {
    record.associatedZoneId = saved.associatedZoneId;
    record.visualId = saved.visualId;
    record.nameId = saved.nameId;
}

Tamsel::People::PeopleController* PeopleCaseClient::Person() const { return people.Find(id); }

} // namespace Tamsel::Brovan::Game::Cases
