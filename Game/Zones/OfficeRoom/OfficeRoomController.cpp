/*
 * Runs an office where a lawyer serves one client at a time and others wait in line. Tick takes
 * the next client when the office is free, or prompts the lawyer once the client's documents are
 * in; ProcessClient then pays, reports and sends the client away. The lawyer, client and
 * currentProcedure pointers are the state behind nearly every decision, and the order in which
 * they are set and cleared matters, because services and listeners read them back through the
 * office. Inject must come before Initialize, which makes the line and the improvements that view
 * binding and loading use.
 */
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Currency/BrovanCurrencyConstants.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Procedures/ProcedureFeatureService.h"
#include "Game/Zones/OfficeRoom/IOfficeRoomEventsListener.h"
#include "Game/Zones/OfficeRoom/IOfficeRoomProcedureGeneratorService.h"
#include "Game/Zones/OfficeRoom/OfficeRoomPersistentModel.h"
#include "Game/Zones/ZoneImprovements.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientModel.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeApplicatorService.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleView.h"
#include "Modules/Zones/Runtime/Primary/OfficeDocumentsRequiredBubbleViewPool.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "Modules/Zones/Runtime/Secondary/IEmployeeNeededView.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

namespace {

// Null both for no client and for a client that is not a person, so callers need a single test.
People::BrovanPeopleController* AsPerson(Brovan::Zones::IZoneClient* client) {
    return dynamic_cast<Brovan::People::BrovanPeopleController*>(client);
}

const Platform::Engine::Transform* PivotOf(const Platform::Engine::SceneObject* pivot) {
    return pivot ? &pivot->transform() : nullptr;
}

} // namespace

OfficeRoomController::OfficeRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanZoneController(std::move(model)) {}

OfficeRoomController::~OfficeRoomController() = default;

// Every collaborator here is optional and is tested for null where it is used; an office without
// them still builds and ticks, but pays and generates nothing.
void OfficeRoomController::Inject(Platform::DI::DiContainer& c) {
    BrovanZoneController::Inject(c);
    attributeApplicator = c.TryResolve<Brovan::LawyerAttributes::IAttributeApplicatorService>();
    bonuses = c.TryResolve<Game::Bonuses::BrovanBonusesService>();
    currency = c.TryResolve<Brovan::Currency::ICurrencyService>();
    lawyerNeededViews = c.TryResolve<Brovan::Zones::IEmployeeNeededViewPool>();
    documentsViews = c.TryResolve<Brovan::Zones::OfficeDocumentsRequiredBubbleViewPool>();
    season = c.TryResolve<Brovan::Season::ISeasonProceduresFeature>();
    procedureGenerator = c.TryResolve<IOfficeRoomProcedureGeneratorService>();
    eventsListener = c.TryResolve<IOfficeRoomEventsListener>();
    procedures = c.TryResolve<Game::Procedures::ProcedureFeatureService>();
}

void OfficeRoomController::Initialize() {
    BrovanZoneController::Initialize();
    queue = std::make_unique<Brovan::Zones::ZoneQueueSubController>(conditions);
    queue->Initialize();
    // Through this the office hears of each client joining the line, which is when a deposit may
    // be paid; Dispose takes the listener off again.
    queue->AddZoneQueueListener(*this);
    improvements = CreateZoneImprovementSubController(*this, Container());
    // Any change in the stored documents then refreshes the documents bubble.
    if (HasStorage()) Storage().AddListener(this);
}

void OfficeRoomController::Dispose() {
    // The line's view is the zone view's: once that went with its scene, the line is only dropped.
    const bool viewAlive = BaseView() != nullptr;
    // The view is looked up before this call, so that viewAlive tells how things stood before the
    // base class tears the zone down.
    BrovanZoneController::Dispose();
    if (queue) {
        queue->RemoveZoneQueueListener(*this);
        if (viewAlive)
            queue->UnbindView();
        else
            queue->Release();
        queue.reset();
    }
    if (improvements) improvements->Dispose();
    improvements.reset();
    // The bubbles belong to their pools, so they are handed back rather than deleted, and the
    // pointers are cleared to keep a second Dispose from returning them twice.
    if (lawyerNeededView && lawyerNeededViews) lawyerNeededViews->Despawn(*lawyerNeededView);
    lawyerNeededView = nullptr;
    if (documentsView && documentsViews) documentsViews->Despawn(*documentsView);
    documentsView = nullptr;
}

void OfficeRoomController::BindViewInternal(Tamsel::Zones::IZoneView& view) {
    // A view of another kind is ignored, as is a view that arrives while there is no line to bind.
    if (auto* game = dynamic_cast<Brovan::Zones::BrovanZoneView*>(&view); game && queue) queue->BindView(*game, true);
}

void OfficeRoomController::Tick(float deltaTime) {
    BrovanZoneController::Tick(deltaTime);
    // The two branches exclude each other: the first needs no client in the office and the second
    // needs one. The line is ticked after either.
    if (CanRequestClient()) {
        if (queue) queue->TryToDequeue();
    } else if (CanStartProcedure()) {
        // Every frame until the lawyer's job has started.
        SendToLawyer(JOB_READY_EVENT);
    }
    if (queue) queue->Tick(deltaTime);
}

void OfficeRoomController::RefreshZoneLogicInternal() {
    BrovanZoneController::RefreshZoneLogicInternal();
    CheckLawyerNeededView();
}

void OfficeRoomController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    // A record of another type skips the office's own part and still loads the rest through the
    // base class.
    if (const auto* office = dynamic_cast<const OfficeRoomPersistentModel*>(&record)) {
        if (improvements) improvements->LoadPersistentData(office->improvements);
        // Before the clients come back, so that the client the office was serving finds its procedure.
        if (office->hasProcedure && procedureGenerator)
            currentProcedure = procedureGenerator->GenerateFromPersistent(office->procedure);
    }
    BrovanZoneController::LoadInternal(record);
}

std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> OfficeRoomController::GeneratePersistentModel() const {
    auto record = std::make_unique<OfficeRoomPersistentModel>();
    if (improvements) record->improvements = improvements->GeneratePersistentData();
    // Tells a load whether the procedure field means anything, since the record holds it by value
    // and cannot leave it null.
    record->hasProcedure = currentProcedure != nullptr;
    if (currentProcedure) record->procedure = currentProcedure->GeneratePersistentData();
    return record;
}

double OfficeRoomController::GetBuildMoneyCost(std::int32_t level) const {
    const double price = BrovanZoneController::GetBuildMoneyCost(level);
    // The first build is never discounted.
    if (level < 2 || !bonuses) return price;
    // The multiplier scales the whole price: 200 with a multiplier of 0.9 costs 180, while level 1
    // has already returned its full 200 above.
    return price * bonuses->GetDiscountUpgradeOfficeMultiplier(ProcedureType(), Model().id);
}

// A reference has to be returned, so without a sub-controller, as before Initialize or after
// Dispose, the shared complete tier stands in.
const Brovan::Zones::IImprovementTierProgress& OfficeRoomController::GetImprovementSubController() const {
    if (improvements) return *improvements;
    return CompleteImprovementTier();
}

// The office can take a client straight in: it is staffed, serves nobody and has a free client
// slot. Tick and the line's admission check both rely on this.
bool OfficeRoomController::CanRequestClient() const {
    return IsBuilt() && IsParentBuilt() && HasFreeSlot(static_cast<std::int32_t>(Brovan::Zones::eSlotType::Client)) &&
           lawyer && !client;
}

Brovan::People::BrovanPeopleController* OfficeRoomController::CurrentClient() const {
    return dynamic_cast<Brovan::People::BrovanPeopleController*>(client);
}

// Turns false as soon as the lawyer has a job, which is what stops Tick from sending the ready
// event again. Without the procedures service it stays false.
bool OfficeRoomController::CanStartProcedure() const {
    return IsBuilt() && IsParentBuilt() && lawyer && client && procedures &&
           procedures->HasAllRequiredDocuments(*this) && !IsWorkingOnProcedure();
}

// True when a client can be served at once or can wait. With the lawyer busy, an open line that is
// not full and a free waiting slot are enough; a missing lawyer does not close the line either.
bool OfficeRoomController::CanAcceptClientInQueue() const {
    if (!IsBuilt() || !IsParentBuilt()) return false;
    if (CanRequestClient()) return true;
    return queue && queue->HasQueue() && queue->IsOpen() && !queue->IsFull() &&
           HasFreeSlot(static_cast<std::int32_t>(Brovan::Zones::eSlotType::OfficeWaiting));
}

bool OfficeRoomController::HasFreeSlot(std::int32_t slotType) const {
    return HasSlots() && Slots().HasSlot([slotType](const Tamsel::Zones::SlotController& slot) {
        return slot.Type() == slotType && slot.IsFree();
    });
}

People::BrovanPeopleController* OfficeRoomController::LawyerPerson() const {
    return dynamic_cast<Brovan::People::BrovanPeopleController*>(lawyer);
}

// The job is kept by the lawyer's person and not by the office, so no lawyer, or one that is not a
// person, counts as not working.
bool OfficeRoomController::IsWorkingOnProcedure() const {
    const Brovan::People::BrovanPeopleController* person = LawyerPerson();
    return person && person->ZoneTimedJob() && person->ZoneTimedJob()->CurrentJob() != nullptr;
}

// Needs a game zone model to be present, as it dereferences the pointer directly; ProcedureType
// below answers with an empty string instead.
const Brovan::Zones::BrovanZoneModel& OfficeRoomController::OfficeModel() const { return *brovanModel(); }

const std::string& OfficeRoomController::ProcedureType() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return brovanModel() ? brovanModel()->brovanStaticModel().procedureType : none;
}

// Seats a client without opening a procedure or telling the lawyer. AssociateNewClient adds both;
// CompleteQueue adds the procedure alone.
void OfficeRoomController::AssociateClient(Brovan::Zones::IZoneClient& newClient) {
    client = &newClient;
    if (auto* person = dynamic_cast<Brovan::Clients::ClientController*>(&newClient); person && person->clientModel())
        person->clientModel()->beingProcessed = true;
    CheckDocumentsRequiredView();
}

const std::map<std::string, std::int32_t>& OfficeRoomController::StoredDocuments() const {
    static const std::map<std::string, std::int32_t> none;
    return HasStorage() ? Storage().StoredElements() : none;
}

void OfficeRoomController::AssociateNewClient(Brovan::Zones::IZoneClient& newClient) {
    // The client comes first because the generator and the season look at the office's current
    // client through the office. The lawyer is told last, when the procedure already exists.
    AssociateClient(newClient);
    CreateProcedure();
    SendToLawyer(CLIENT_READY_EVENT);
}

void OfficeRoomController::CreateProcedure() {
    currentProcedure = procedureGenerator ? procedureGenerator->CreateProcedure(*this) : nullptr;
    // Sent even if there was no generator and currentProcedure is null, so a listener cannot count
    // on a procedure being there.
    if (eventsListener) eventsListener->OnOfficeProcedureStarted(*this);
    CheckDocumentsRequiredView();
}

void OfficeRoomController::ProcessClient() {
    // Remembered now because currentProcedure is emptied further down.
    lastCompletedProcedure = currentProcedure;
    // The reward is worked out while the procedure, its documents and the client are all still in
    // place; moving the payment below the resets could change the amount.
    if (Tamsel::Currency::ICurrencyController* money = currency ? currency->MoneyController() : nullptr)
        money->AddAmount(GetReward(), Game::Currency::BrovanCurrencyConstants::PROCEDURE_ITEM_TYPE, ProcedureType(),
                         "");
    ShowMoneyFx();
    if (Brovan::People::BrovanPeopleController* person = LawyerPerson()) person->ShowMoneyFx();
    // The client is still here: a seasonal client's procedure counts with the season's type.
    if (eventsListener) eventsListener->OnOfficeProcedureFinished(*this);
    currentProcedure.reset();
    SpendDocuments();
    ClientLeaves();
}

// Sends the client off without payment or a finished event, and leaves the procedure and the
// stored documents as they are.
void OfficeRoomController::MakeClientLeave() { ClientLeaves(); }

void OfficeRoomController::SpendDocuments() {
    if (HasStorage()) Storage().RemoveAllElements();
}

void OfficeRoomController::ClientLeaves() {
    Brovan::Zones::IZoneClient* leaving = client;
    if (!leaving) return;
    // Cleared before the client is told to go, so that anything calling back into the office
    // during the disposal finds no client and cannot dispose it a second time.
    client = nullptr;
    leaving->DeassociateAndDispose();
}

float OfficeRoomController::GetProcedureDuration(bool includeInstantJobChance) {
    // Passing true may draw the instant chance, so callers that merely want to show or estimate a
    // duration should pass false. Without the service the duration is 0.
    return procedures ? procedures->GetProcedureDuration(*this, includeInstantJobChance) : 0.0f;
}

float OfficeRoomController::GetReward() const { return procedures ? procedures->GetProcedureReward(*this) : 0.0f; }

std::map<std::string, std::int32_t> OfficeRoomController::GetNeededDocuments() const {
    return procedures ? procedures->GetNeededDocuments(*this) : std::map<std::string, std::int32_t>{};
}

float OfficeRoomController::GetJobDuration() const {
    // Drawing the instant chance may spend a skill use: the feature service is not the office's state.
    return procedures ? procedures->GetProcedureDuration(*this, true) : 0.0f;
}

glm::vec3 OfficeRoomController::GetDocumentBubblePosition(const std::string& documentId) const {
    return documentsView ? documentsView->GetDocumentBubblePosition(documentId) : glm::vec3(0.0f);
}

// False when the office has no storage or the storage does not take the documents, so the bringer
// must not count them as delivered before checking.
bool OfficeRoomController::ReceiveDocuments(const std::string& documentId, std::int32_t amount) {
    return HasStorage() && Storage().TryAddElement(documentId, amount);
}

void OfficeRoomController::AssociateLawyer(Brovan::Zones::IOfficeLawyer* newLawyer, bool fromLoad) {
    // Null does not clear the lawyer; FreeLawyer does that.
    if (!newLawyer) return;
    lawyer = newLawyer;
    CheckLawyerNeededView();
    // A saved lawyer's attributes are in the saved bonuses already.
    if (!fromLoad) ApplyLawyerAttributes(true);
    // The season's rule looks at the lawyer as well as the client, so a new lawyer can mean that
    // the current client or some of those waiting have to go.
    CheckForceExitCurrentClient();
    CheckForceExitQueueClients();
}

void OfficeRoomController::FreeLawyer() {
    if (!lawyer) return;
    // Must come before the pointer is cleared, because the attributes are read from the current
    // lawyer; the other way round the bonuses would stay applied to the office.
    ApplyLawyerAttributes(false);
    lawyer = nullptr;
    CheckLawyerNeededView();
    // The client is told and stays associated, so a later lawyer can carry on with the same client
    // and procedure.
    if (Brovan::People::BrovanPeopleController* person = AsPerson(client)) person->SendEvent(FREED_LAWYER_EVENT);
}

// Applying and removing go through the same list with the same zone id, so that a removal undoes
// what was applied. A lawyer who is not a LawyerController, or has no model, brings no attributes.
void OfficeRoomController::ApplyLawyerAttributes(bool apply) const {
    const auto* hired = dynamic_cast<const Lawyers::LawyerController*>(lawyer);
    const Lawyers::LawyerModel* model = hired ? hired->Lawyer() : nullptr;
    if (!model || !attributeApplicator) return;
    for (const Brovan::LawyerAttributes::AttributeModel& attribute : model->Attributes()) {
        if (apply)
            attributeApplicator->ApplyAttribute(attribute, Model().id);
        else
            attributeApplicator->DeapplyAttribute(attribute, Model().id);
    }
}

void OfficeRoomController::SendToLawyer(std::string_view eventName) const {
    if (Brovan::People::BrovanPeopleController* person = LawyerPerson()) person->SendEvent(eventName);
}

void OfficeRoomController::CheckLawyerNeededView() {
    if (!IsBuilt()) return;
    // Spawned the first time it is needed and then kept, shown or hidden, until Dispose. If the
    // pool gives none, the next check tries again.
    if (!lawyerNeededView) {
        if (!lawyerNeededViews) return;
        lawyerNeededView = lawyerNeededViews->Spawn();
        if (!lawyerNeededView) return;
        // Without a zone view the bubble gets no pivot and a scale of 1.
        const Brovan::Zones::BrovanZoneView* view = View();
        lawyerNeededView->BindView(view ? PivotOf(view->employeeIndicatorPivot.Get()) : nullptr,
                                   view ? view->employeeIndicatorScale : 1.0f);
    }
    if (lawyer)
        lawyerNeededView->Hide();
    else
        lawyerNeededView->Show();
}

void OfficeRoomController::CheckDocumentsRequiredView() {
    if (!documentsView) {
        if (!documentsViews) return;
        documentsView = documentsViews->Spawn();
        if (!documentsView) return;
        const Brovan::Zones::BrovanZoneView* view = View();
        documentsView->SetData(view ? PivotOf(view->documentsIndicatorPivot.Get()) : nullptr,
                               view ? view->documentsIndicatorScale : 1.0f);
    }
    // Asked afresh at each check, so the bubble follows the procedure and the storage. An empty
    // answer hides it, which is also what happens without the procedures service.
    const std::map<std::string, std::int32_t> needed = GetNeededDocuments();
    if (needed.empty()) {
        documentsView->Hide();
        return;
    }
    documentsView->Show();
    documentsView->RefreshDocuments(needed);
}

// Without a season feature nobody is made to leave.
bool OfficeRoomController::MustLeave(const Brovan::Zones::IZoneClient& someone) const {
    return season && season->ShouldClientExitOffice(lawyer, someone);
}

// Returns a copy of the line, which lets callers force clients out while they loop; walking the
// live line by index would skip entries as it shrinks. Elements that are not people, or whose
// person is not a zone client, are left out.
std::vector<OfficeRoomController::QueuedClient> OfficeRoomController::QueuedClients() const {
    std::vector<QueuedClient> queued;
    if (!queue || !queue->HasQueue()) return queued;
    const Tamsel::Queue::QueueController& line = *queue->Queue();
    for (std::int32_t index = 0; index < line.QueueCount(); ++index) {
        Tamsel::Queue::IQueueElement* element = line.ElementAt(index);
        auto* place = dynamic_cast<Brovan::People::PeopleQueueSubController*>(element);
        if (auto* someone = place ? dynamic_cast<Brovan::Zones::IZoneClient*>(&place->Person()) : nullptr)
            queued.push_back({element, someone});
    }
    return queued;
}

void OfficeRoomController::CheckForceExitSeasonalClients() {
    CheckForceExitCurrentClient();
    CheckForceExitQueueClients();
}

void OfficeRoomController::CheckForceExitCurrentClient() {
    if (!client || !MustLeave(*client)) return;
    // Its procedure and documents go unpaid.
    currentProcedure.reset();
    SpendDocuments();
    ClientLeaves();
    // Told after the client has gone, so the lawyer drops a job whose procedure no longer exists.
    if (Brovan::People::BrovanPeopleController* person = LawyerPerson()) person->CancelJobAndSendClientExitEvent();
}

void OfficeRoomController::CheckForceExitQueueClients() {
    std::vector<QueuedClient> leaving = QueuedClients();
    // Keeps just those who must go: of A, B and C in line with B alone unwanted, B is forced out
    // and A and C stay.
    std::erase_if(leaving, [this](const QueuedClient& queued) { return !MustLeave(*queued.client); });
    for (const QueuedClient& queued : leaving) {
        queue->ForceExit(*queued.element);
        queued.client->DeassociateAndDispose();
    }
}

// The current client comes first, which leaves the office empty before those in line are passed
// through it.
void OfficeRoomController::CompleteCurrentClientAndQueue() {
    CompleteCurrentClient();
    CompleteQueue();
}

void OfficeRoomController::CompleteCurrentClient() {
    if (!client) return;
    // The running job is stopped before the payment, so the client is paid for here, at once, and
    // not by the job's own end.
    if (Brovan::People::BrovanPeopleController* person = LawyerPerson()) person->CancelJobAndSendClientExitEvent();
    ProcessClient();
}

// Passes each waiting client through the office in a moment: seated, given a procedure, paid and
// sent away. Three in line make three started and three finished events and three rewards. The
// lawyer gets no ready event, since there is no job to do.
void OfficeRoomController::CompleteQueue() {
    Brovan::Zones::IZoneClient* remembered = client;
    for (const QueuedClient& queued : QueuedClients()) {
        // Out of the line without its deposit: that was paid when it joined.
        queue->ForceExit(*queued.element);
        AssociateClient(*queued.client);
        CreateProcedure();
        ProcessClient();
    }
    // ProcessClient leaves client null after each one, so the client seated before the loop is put
    // back.
    client = remembered;
}

void OfficeRoomController::OnAddedElement(const std::string&, std::int32_t) { CheckDocumentsRequiredView(); }

void OfficeRoomController::OnSubstractElement(const std::string&, std::int32_t) { CheckDocumentsRequiredView(); }

void OfficeRoomController::OnClear() { CheckDocumentsRequiredView(); }

void OfficeRoomController::OnEnter(Tamsel::Queue::IQueueElement& element) {
    auto* place = dynamic_cast<Brovan::People::PeopleQueueSubController*>(&element);
    if (!place) {
        Platform::Engine::Log::Error("#OfficeRoom# element was not a BrovanPeople");
        return;
    }
    const float profit =
        bonuses ? bonuses->GetAdditionalPercentageProfitOnAssignClient(ProcedureType(), Model().id) : 0.0f;
    // Covers a missing bonuses service too, which counts as 0, so that no deposit or money effect
    // appears without a bonus.
    if (profit <= 0.0f) return;
    if (Tamsel::Currency::ICurrencyController* money = currency ? currency->MoneyController() : nullptr)
        money->AddAmount(static_cast<double>(profit) * GetReward(),
                         Game::Currency::BrovanCurrencyConstants::DEPOSIT_ITEM_TYPE, ProcedureType(), "");
    place->Person().ShowMoneyFx();
}

} // namespace Tamsel::Brovan::Game::Zones
