/*
 * Adds the client's part to the people controller: alert bubbles, one per alert kind, and the
 * procedure type and processing mark carried between model and saved record. Client data is
 * reached by casting the base model; where the cast fails, the methods skip that data or use an
 * empty value. Bubbles are taken from a pool when first shown and given back in DisposeInternal.
 */
#include "Modules/Clients/Runtime/Primary/ClientController.h"

#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Clients/Runtime/Primary/ClientPersistentModel.h"
#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleView.h"
#include "Modules/Clients/Runtime/Secondary/IClientAlertBubbleViewPool.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleVisualData.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Clients {

using Platform::Engine::Log;

namespace {

// The older integer form of a procedure type: the base type of that index.
std::string BaseProcedureName(std::int32_t value) {
    const auto& base = Procedures::ProcedureConstants::BASE_PROCEDURES;
    // A value below 0 or past the table is logged and becomes entry 0, so the client still loads
    // with a type.
    if (value >= 0 && static_cast<std::size_t>(value) < base.size()) return std::string(base[value]);
    Log::Error("#Clients# saved procedure type " + std::to_string(value) + " names no type; TRAFFIC is used");
    return std::string(base[0]);
}

} // namespace

ClientController::ClientController() = default;

ClientController::~ClientController() = default;

void ClientController::Inject(Platform::DI::DiContainer& container) {
    BrovanPeopleController::Inject(container);
    // The pool is optional: without it ShowAlert only warns and disposal has nothing to give back.
    alertPool = container.TryResolve<IClientAlertBubbleViewPool>();
}

ClientModel* ClientController::clientModel() const {
    return HasModel() ? dynamic_cast<ClientModel*>(&Model()) : nullptr;
}

const std::string& ClientController::ProcedureType() const {
    // Static, so the returned reference stays valid when there is no client model.
    static const std::string none;
    const ClientModel* model = clientModel();
    return model ? model->procedureType : none;
}

void ClientController::InitializeInternal() {
    BrovanPeopleController::InitializeInternal();
    alerts.clear();
}

void ClientController::DisposeInternal() {
    BrovanPeopleController::DisposeInternal();
    for (const auto& [alert, bubble] : alerts)
        if (alertPool) alertPool->Despawn(*bubble);
    // Emptying the map keeps a second disposal from returning the same bubbles again.
    alerts.clear();
}

void ClientController::ShowAlert(eClientAlert alert) {
    auto it = alerts.find(alert);
    if (it == alerts.end()) {
        IClientAlertBubbleView* spawned = alertPool ? alertPool->Spawn(alert) : nullptr;
        if (!spawned) {
            Log::Warning("#Clients# no alert bubble of kind " + std::string(Name(alert)));
            // Nothing is stored for the failed kind, so a later call tries to spawn it again.
            return;
        }
        it = alerts.emplace(alert, spawned).first;
    }
    IClientAlertBubbleView& bubble = *it->second;
    People::IBrovanPeopleView* view = View();
    People::IBrovanPeopleVisualData* visualData = view ? view->VisualData() : nullptr;
    // Bound on each call, so a reused bubble follows the present view; it gets null when there is
    // no view or visual data.
    bubble.BindView(visualData ? visualData->AlertTransform() : nullptr);
    bubble.Show(ProcedureType());
}

void ClientController::DeassociateAndDispose() {
    if (ClientModel* model = clientModel()) model->beingProcessed = false;
    if (People::PeopleAssociatedZoneSubController* zone = AssociatedZone()) zone->FreeZone();
    // Sent last, so whatever the event sets off finds the mark cleared and the zone freed.
    if (Tamsel::Fsm::IFsm* fsm = Fsm()) fsm->SendEvent(DISPOSE_EVENT);
}

void ClientController::LoadPersistentDataInternal(const People::BrovanPeoplePersistentModel& record) {
    ClientModel* model = clientModel();
    const auto* client = dynamic_cast<const ClientPersistentModel*>(&record);
    // A record or model of another type leaves the client's fields untouched.
    if (!model || !client) return;
    // The text form wins; the integer is read only when the text is empty.
    model->procedureType =
        client->procedureTypeString.empty() ? BaseProcedureName(client->procedureType) : client->procedureTypeString;
    model->beingProcessed = client->beingProcessed;
}

std::unique_ptr<People::BrovanPeoplePersistentModel> ClientController::GeneratePersistentDataInternal() {
    std::unique_ptr<People::BrovanPeoplePersistentModel> record = GeneratePersistentModel();
    auto* client = dynamic_cast<ClientPersistentModel*>(record.get());
    if (const ClientModel* model = clientModel(); client && model) {
        // Only the text form is written. The integer keeps its default, which loading ignores as
        // long as the text is not empty.
        client->procedureTypeString = model->procedureType;
        client->beingProcessed = model->beingProcessed;
    }
    return record;
}

std::unique_ptr<People::BrovanPeoplePersistentModel> ClientController::GeneratePersistentModel() {
    return std::make_unique<ClientPersistentModel>();
}

} // namespace Tamsel::Brovan::Clients
