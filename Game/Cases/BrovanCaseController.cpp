/*
 * Runs a case and its client as a pair, forwarding disposal, loading and saving to both and
 * skipping the client's half once disposal has destroyed it.
 */
#include "Game/Cases/BrovanCaseController.h"

namespace Tamsel::Brovan::Game::Cases {

void BrovanCaseController::Dispose() {
    Case->Dispose();
    // The event goes out before the reset, because the client can't be reached from here
    // afterwards.
    if (Client) Client->SendEvent(DISPOSE_EVENT);
    Client.reset();
}

void BrovanCaseController::LoadPersistentData(const BrovanCasePersistentModel& record) {
    Case->PersistentService().LoadPersistentData(record.caseData);
    if (!Client) return;
    Client->LoadPersistentData(record.peopleData);
    if (!Client->IsInWorld()) Client->SpawnInWorld();
}

BrovanCasePersistentModel BrovanCaseController::GeneratePersistentData() const {
    BrovanCasePersistentModel record;
    record.caseData = Case->PersistentService().GeneratePersistentData();
    if (Client) record.peopleData = Client->GeneratePersistentData();
    return record;
}

} // namespace Tamsel::Brovan::Game::Cases
