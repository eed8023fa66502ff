/*
 * Ties a reception's waiting line and improvement tier to the life cycle of its zone. Initialize
 * makes both, the view binding and ticks are passed on to the line, the tier goes through loading
 * and saving, and Dispose takes both down after the base class. The line is there only between
 * Initialize and Dispose, so the methods here test it before use. A separate sweep takes out
 * queued clients whom the season feature turns away.
 */
#include "Game/Zones/Reception/ReceptionController.h"

#include "Game/Zones/Reception/ReceptionPersistentModel.h"
#include "Game/Zones/ZoneImprovements.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

ReceptionController::ReceptionController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanZoneController(std::move(model)) {}

// Defined here because the header only forward-declares the types held by the unique pointers, and
// destroying them needs the full types.
ReceptionController::~ReceptionController() = default;

void ReceptionController::Inject(Platform::DI::DiContainer& c) {
    BrovanZoneController::Inject(c);
    seasonProcedures = c.TryResolve<Season::ISeasonProceduresFeature>();
}

void ReceptionController::Initialize() {
    BrovanZoneController::Initialize();
    // The line is given the conditions member, which is declared before the queue and is therefore
    // destroyed after it.
    queue = std::make_unique<Brovan::Zones::ZoneQueueSubController>(conditions);
    queue->Initialize();
    improvements = CreateZoneImprovementSubController(*this, Container());
}

void ReceptionController::Dispose() {
    // The line's view is the zone view's: once that went with its scene, the line is only dropped.
    const bool viewAlive = BaseView() != nullptr;
    // The view had to be looked up before this call, since the base class may let go of it here.
    BrovanZoneController::Dispose();
    if (queue && viewAlive)
        queue->UnbindView();
    else if (queue)
        queue->Release();
    // From here on HasQueueSubController is false, so a booth's tick no longer reaches for the
    // line.
    queue.reset();
    DisposeZoneImprovementSubController(improvements);
}

// A view of another kind, or one bound before Initialize, leaves the line without a view.
void ReceptionController::BindViewInternal(Tamsel::Zones::IZoneView& view) {
    // No time-out: a client waits at the reception as long as it takes.
    if (auto* zoneView = dynamic_cast<Brovan::Zones::BrovanZoneView*>(&view); zoneView && queue)
        queue->BindView(*zoneView, false);
}

void ReceptionController::Tick(float deltaTime) {
    BrovanZoneController::Tick(deltaTime);
    if (queue) queue->Tick(deltaTime);
}

void ReceptionController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    // The tier is loaded first, so it is already in place when the base class loads the rest of
    // the record.
    LoadImprovementTier<ReceptionPersistentModel>(record, improvements);
    BrovanZoneController::LoadInternal(record);
}

std::unique_ptr<Tamsel::Zones::ZoneSaveModel> ReceptionController::SaveInternal() {
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> record = BrovanZoneController::SaveInternal();
    SaveImprovementTier<ReceptionPersistentModel>(record.get(), improvements);
    return record;
}

std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> ReceptionController::GeneratePersistentModel() const {
    // This must stay the same record type that the load and save calls above name as their
    // template argument, or the tier would have no place in the record.
    return std::make_unique<ReceptionPersistentModel>();
}

const Brovan::Zones::IImprovementTierProgress& ReceptionController::GetImprovementSubController() const {
    return ImprovementTierOf(improvements);
}

// Works in two passes, because removing while walking by index would skip clients. With A, B and C
// in line and A and B due to go, removing A at index 0 would move B to 0 while the loop went on to
// index 1, which is now C.
void ReceptionController::CheckForceExitQueueClients() {
    if (!queue || !queue->HasQueue() || !seasonProcedures) return;
    struct Leaving {
        Tamsel::Queue::IQueueElement* element;
        Brovan::Zones::IZoneClient* client;
    };
    std::vector<Leaving> leaving;
    const Tamsel::Queue::QueueController& line = *queue->Queue();
    for (std::int32_t index = 0; index < line.QueueCount(); ++index) {
        auto* place = dynamic_cast<Brovan::People::PeopleQueueSubController*>(line.ElementAt(index));
        // An element that is no person's place, or whose person is no zone client, is passed over
        // and stays in line.
        auto* client = place ? dynamic_cast<Brovan::Zones::IZoneClient*>(&place->Person()) : nullptr;
        if (client && seasonProcedures->ShouldClientExitReception(*client)) leaving.push_back({place, client});
    }
    for (const Leaving& one : leaving) {
        // The element leaves the line before its client is disposed of, so the line is not left
        // holding the place of someone already gone.
        queue->ForceExit(*one.element);
        one.client->DeassociateAndDispose();
    }
}

} // namespace Tamsel::Brovan::Game::Zones
