/*
 * Keeps a person's zone, its model and its state machine in step. Associating a zone writes its id
 * to both and then sends an event; freeing clears them without one. Model and machine are each
 * optional.
 */
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleModel.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::People {

void PeopleAssociatedZoneSubController::Initialize(BrovanPeopleModel* peopleModel, Tamsel::Fsm::IFsm* peopleFsm) {
    model = peopleModel;
    fsm = peopleFsm;
}

void PeopleAssociatedZoneSubController::AssociateZone(Tamsel::Zones::ZoneController* zone) {
    if (!zone) return;
    associatedZone = zone;
    const std::string& zoneId = zone->Model().id;
    if (model) model->associatedZoneId = zoneId;
    if (fsm) {
        // Set before the event goes out, so a transition it triggers already reads the new id.
        fsm->SetGlobalString(ASSOCIATED_ZONE_ID, zoneId);
        fsm->SendEvent(ASSOCIATED_TO_ZONE);
    }
}

void PeopleAssociatedZoneSubController::FreeZone() {
    if (!associatedZone) return;
    associatedZone = nullptr;
    if (model) model->associatedZoneId.clear();
    if (fsm) fsm->SetString(ASSOCIATED_ZONE_ID, "");
}

void PeopleAssociatedZoneSubController::Dispose() {
    // Must precede the resets below, because FreeZone clears the model and machine through these
    // pointers.
    FreeZone();
    model = nullptr;
    fsm = nullptr;
}

} // namespace Tamsel::Brovan::People
