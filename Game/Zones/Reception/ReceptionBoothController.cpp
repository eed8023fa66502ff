/*
 * Runs the service cycle of one booth. On a tick, a booth that can take a client asks its
 * reception's line to let one go; AssociateClient later records the person and signals the
 * receptionist, and MakeClientLeave clears the record and sends the person on. The people pointer
 * is the state these steps share: it marks the booth as taken, so each path that ends a service
 * must set it to null.
 */
#include "Game/Zones/Reception/ReceptionBoothController.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

ReceptionBoothController::ReceptionBoothController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanEmployeeZoneController(std::move(model)) {}

void ReceptionBoothController::Inject(Platform::DI::DiContainer& c) {
    BrovanEmployeeZoneController::Inject(c);
    container = &c;
    // The season feature is optional: without it CheckForceExitCurrentClient does nothing.
    seasonProcedures = c.TryResolve<Season::ISeasonProceduresFeature>();
}

Brovan::Zones::IZoneClient* ReceptionBoothController::Client() const {
    // The cast of a null pointer gives null, so an empty booth needs no test of its own.
    return dynamic_cast<Brovan::Zones::IZoneClient*>(people);
}

ReceptionController* ReceptionBoothController::FindParent() const {
    // Gives null both for a booth without a parent zone and for one under another kind of zone.
    return dynamic_cast<ReceptionController*>(ParentZone());
}

ReceptionController* ReceptionBoothController::Parent() {
    // Kept once found; a booth under another kind of zone never has one.
    if (!parent) parent = FindParent();
    return parent;
}

bool ReceptionBoothController::HasFreeSlot(Brovan::Zones::eSlotType type) const {
    // Slots point at their views, which go with the zone's view.
    if (!HasSlots() || !BaseView()) return false;
    const auto wanted = static_cast<std::int32_t>(type);
    return Slots().HasSlot(
        [wanted](const Tamsel::Zones::SlotController& slot) { return slot.Type() == wanted && slot.IsFree(); });
}

// HasFreeSlot also fails while the zone has no view, so such a booth asks for no client even when
// it is built and staffed.
bool ReceptionBoothController::CanRequestClient() const {
    return IsBuilt() && IsParentBuilt() && HasFreeSlot(Brovan::Zones::eSlotType::Client) && IsReceptionistAvailable() &&
           !HasClient();
}

void ReceptionBoothController::AssociateClient(Brovan::People::BrovanPeopleController& client) {
    people = &client;
    // Without a receptionist the person is still recorded, but no event is sent.
    if (BrovanZoneEmployeeSubController* receptionist = Employee()) receptionist->SendEventToLawyer(CLIENT_READY_EVENT);
}

void ReceptionBoothController::AssociateClient(Brovan::Zones::IZoneClient& client) {
    if (auto* person = dynamic_cast<Brovan::People::BrovanPeopleController*>(&client)) AssociateClient(*person);
}

void ReceptionBoothController::MakeClientLeave() {
    if (!people) return;
    // The pointer is cleared before the event goes out, so anything the event sets off already
    // finds the booth without a client.
    Brovan::People::BrovanPeopleController* leaving = std::exchange(people, nullptr);
    leaving->SendEvent(JOB_FINISHED_EVENT);
}

float ReceptionBoothController::GetJobDuration() const {
    const float duration = Model().GetJobDuration(Model().level);
    if (!bonuses && container) bonuses = container->TryResolve<Bonuses::BrovanBonusesService>();
    const ReceptionController* reception = FindParent();
    if (!bonuses || !reception) return duration;
    return duration * bonuses->GetReceptionWorkSpeedMultiplier(reception->Model().id);
}

void ReceptionBoothController::CheckForceExitCurrentClient() {
    Brovan::Zones::IZoneClient* client = Client();
    if (!client || !seasonProcedures || !seasonProcedures->ShouldClientExitReception(*client)) return;
    // The client is disposed of here, so the pointer is cleared directly and not through
    // MakeClientLeave, which would send an event to a person already gone.
    client->DeassociateAndDispose();
    people = nullptr;
    if (Brovan::Employees::EmployeeController* receptionist = AssociatedEmployee())
        receptionist->CancelJobAndSendClientExitEvent();
}

void ReceptionBoothController::FreeEmployee() {
    // Read before the base call, after which AssociatedEmployee may no longer give the one who
    // leaves.
    Brovan::Employees::EmployeeController* leaving = AssociatedEmployee();
    BrovanEmployeeZoneController::FreeEmployee();
    if (!leaving || !people) return;
    // Its job must not finish later and let another booth's client go.
    leaving->CancelJobAndSendClientExitEvent();
    // Runs after the job is cancelled and clears people, so the booth no longer counts as
    // occupied.
    MakeClientLeave();
}

void ReceptionBoothController::Tick(float deltaTime) {
    BrovanEmployeeZoneController::Tick(deltaTime);
    // A booth that lacks a client asks again on each tick. The request returns nothing used here;
    // the person arrives separately through AssociateClient.
    if (!CanRequestClient()) return;
    if (ReceptionController* reception = Parent(); reception && reception->HasQueueSubController())
        reception->GetZoneQueueSubController().TryToDequeue();
}

} // namespace Tamsel::Brovan::Game::Zones
