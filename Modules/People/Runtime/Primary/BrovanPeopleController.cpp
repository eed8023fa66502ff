/*
 * Runs one character of the firm on top of the generic person. Inject gathers the services,
 * InitializeInternal makes the sub-controllers, SpawnInWorldInternal ties them to the state
 * machine and the view, and DisposeInternal ends their work and deletes them. The look leads to
 * the gender: the visual number gives a suffix, the suffix a template path, and the template's
 * visual data the gender. Visual, name and zone go to and from the save record, and subclasses add
 * their own data through the virtual hooks.
 */
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/People/Runtime/Primary/Requests/PeopleRequestsSubController.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleNameService.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleVisualData.h"
#include "Modules/People/Runtime/Secondary/IPeopleMoneyFx.h"
#include "Modules/People/Runtime/Secondary/IPeopleMoneyFxPool.h"
#include "Modules/People/Runtime/Secondary/IPeopleVisualTemplatesService.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <utility>

namespace Tamsel::Brovan::People {

using Platform::Engine::Log;

// Constructors and destructor are defined here, where the sub-controllers are complete types: the
// unique_ptr members need that to delete them.
BrovanPeopleController::BrovanPeopleController() = default;

BrovanPeopleController::BrovanPeopleController(std::unique_ptr<BrovanPeopleModel> model) { SetModel(std::move(model)); }

BrovanPeopleController::~BrovanPeopleController() = default;

void BrovanPeopleController::Inject(Platform::DI::DiContainer& value) {
    PeopleController::Inject(value);
    container = &value;
    slotFactory = value.TryResolve<PeopleSlotSubControllerFactory>();
    requestsFactory = value.TryResolve<PeopleRequestsSubControllerFactory>();
    queueFactory = value.TryResolve<PeopleQueueSubControllerFactory>();
    nameService = value.TryResolve<IBrovanPeopleNameService>();
    visualTemplatesService = value.TryResolve<IPeopleVisualTemplatesService>();
    moneyFxPool = value.TryResolve<IPeopleMoneyFxPool>();
    random = value.TryResolve<Platform::Engine::Random>();
}

BrovanPeopleModel* BrovanPeopleController::brovanModel() const {
    return HasModel() ? dynamic_cast<BrovanPeopleModel*>(&Model()) : nullptr;
}

IBrovanPeopleView* BrovanPeopleController::View() const { return dynamic_cast<IBrovanPeopleView*>(BaseView()); }

Platform::Engine::Random& BrovanPeopleController::Random() const {
    return random ? *random : Platform::Engine::Random::Shared();
}

// A factory makes and injects the sub-controller itself; without one it is built directly and
// injected here, if there is a container.
template <class T, class F>
std::unique_ptr<T> BrovanPeopleController::Make(F* factory) {
    if (factory) return factory->Create(*this);
    auto made = std::make_unique<T>(*this);
    if (container) container->Inject(*made);
    return made;
}

void BrovanPeopleController::InitializeInternal() {
    slot = Make<PeopleSlotSubController>(slotFactory);
    requests = Make<PeopleRequestsSubController>(requestsFactory);
    queue = Make<PeopleQueueSubController>(queueFactory);
    associatedZone = std::make_unique<PeopleAssociatedZoneSubController>();
    zoneTimedJob = std::make_unique<BrovanPeopleZoneTimedJobSubController>(*this);
    if (container) container->Inject(*zoneTimedJob);
    requests->ClearRequestData();
}

void BrovanPeopleController::TickInternal(float deltaTime) { PeopleController::TickInternal(deltaTime); }

void BrovanPeopleController::SpawnInWorldInternal() {
    Tamsel::Fsm::IFsm* fsm = Fsm();
    // References, sub-controllers and the PeopleId global are set before INITIALIZE is sent, so
    // that whatever the event starts can use them at once.
    if (fsm) fsm->SetReferences(this);
    if (associatedZone) associatedZone->Initialize(brovanModel(), fsm);
    if (zoneTimedJob) zoneTimedJob->Initialize(fsm, View());
    if (fsm) {
        fsm->SetGlobalInt("PeopleId", Id());
        fsm->SendEvent(INITIALIZE);
    }
    IBrovanPeopleView* view = View();
    if (!view) return;
    view->ShowVisual(GetVisualSuffix());
    if (IBrovanPeopleVisualData* visualData = view->VisualData()) {
        // The look actually shown decides the gender and replaces what AssignGender found earlier.
        if (BrovanPeopleModel* model = brovanModel()) model->gender = visualData->Gender();
        visualData->FindAlertTransform();
    }
}

void BrovanPeopleController::DespawnFromWorldInternal() { ReleaseMoneyFx(); }

void BrovanPeopleController::ReleaseMoneyFx() {
    // Null once the effect has gone, so only a living one returns to the pool. The handle is
    // emptied first, so a second call, as when disposal follows a despawn, does nothing.
    IPeopleMoneyFx* held = moneyFx.Get();
    moneyFx.Reset();
    if (held && moneyFxPool) moneyFxPool->Despawn(*held);
}

void BrovanPeopleController::DisposeInternal() {
    // Each sub-controller ends its work before the first one is deleted, so one that reaches for
    // another through the person still finds it.
    if (slot) slot->FreeCurrentSlot();
    if (requests) requests->ClearRequestData();
    if (associatedZone) associatedZone->Dispose();
    // The machine still runs here: it hears "JOB_FINISHED".
    if (zoneTimedJob) zoneTimedJob->Dispose();
    slot.reset();
    requests.reset();
    queue.reset();
    associatedZone.reset();
    zoneTimedJob.reset();
    ReleaseMoneyFx();
}

// The sub-controllers stay alive, so DisposeInternal can still follow. The machine is disabled
// first, so that it is out of play while they let go.
void BrovanPeopleController::ReleaseWorld() {
    if (Tamsel::Fsm::IFsm* fsm = Fsm()) fsm->Disable();
    if (zoneTimedJob) zoneTimedJob->Release();
    if (slot) slot->Release();
    if (associatedZone) associatedZone->Release();
}

void BrovanPeopleController::LoadPersistentData(const BrovanPeoplePersistentModel& record) {
    if (BrovanPeopleModel* model = brovanModel()) {
        model->visualId = record.visualId;
        model->nameId = record.nameId;
        model->associatedZoneId = record.associatedZoneId;
    }
    // Needs the visualId just loaded, and runs before the hook so that subclasses load with the
    // gender already looked up. The record's staticId is not read: the model's row is fixed when
    // it is constructed.
    AssignGender();
    LoadPersistentDataInternal(record);
}

std::unique_ptr<BrovanPeoplePersistentModel> BrovanPeopleController::GeneratePersistentData() {
    // The hook chooses the record's type, and a null from it is passed on as it is. The shared
    // fields are written after it and so replace whatever the hook put there.
    std::unique_ptr<BrovanPeoplePersistentModel> record = GeneratePersistentDataInternal();
    if (!record) return record;
    if (const BrovanPeopleModel* model = brovanModel()) {
        record->visualId = model->visualId;
        record->nameId = model->nameId;
        record->staticId = model->brovanStaticModel.id;
        record->associatedZoneId = model->associatedZoneId;
    }
    return record;
}

void BrovanPeopleController::LoadPersistentDataInternal(const BrovanPeoplePersistentModel&) {}

std::unique_ptr<BrovanPeoplePersistentModel> BrovanPeopleController::GeneratePersistentDataInternal() {
    return GeneratePersistentModel();
}

std::unique_ptr<BrovanPeoplePersistentModel> BrovanPeopleController::GeneratePersistentModel() {
    return std::make_unique<BrovanPeoplePersistentModel>();
}

void BrovanPeopleController::AssignVisualNameAndGenderId() {
    AssignVisualAndName();
    AssignGender();
}

void BrovanPeopleController::AssignVisualAndName() {
    BrovanPeopleModel* model = brovanModel();
    // A visual already chosen also keeps its name, so a person loaded with one is not renamed.
    if (!model || model->visualId != 0 || !visualTemplatesService) return;
    model->visualId = visualTemplatesService->SelectTemplateSuffix(
        BrovanPeopleUtilities::ToPeopleType(model->brovanStaticModel.type));
    AssignRandomName();
}

// Leaves the gender as it is; AssignGender has to follow for it to match the new visual.
void BrovanPeopleController::AssignSpecificVisualAndName(std::int32_t visual, std::int32_t name) {
    if (BrovanPeopleModel* model = brovanModel()) {
        model->visualId = visual;
        model->nameId = name;
    }
}

void BrovanPeopleController::AssignSpecificVisualId(std::int32_t visual) {
    if (BrovanPeopleModel* model = brovanModel()) model->visualId = visual;
    AssignRandomName();
}

void BrovanPeopleController::AssignRandomName() {
    if (BrovanPeopleModel* model = brovanModel()) model->nameId = Random().Range(1, BrovanPeopleModel::MAX_NAMES);
}

void BrovanPeopleController::AssignGender() {
    BrovanPeopleModel* model = brovanModel();
    if (!model || model->visualId == 0 || !visualTemplatesService) return;
    const eBrovanPeopleType type = BrovanPeopleUtilities::ToPeopleType(model->brovanStaticModel.type);
    const std::string path = GetTemplatePath(visualTemplatesService->GetFolderPath(type),
                                             visualTemplatesService->GetPrefix(type), GetVisualSuffix());
    if (const IBrovanPeopleVisualData* visualData = visualTemplatesService->FindTemplateVisualData(path)) {
        model->gender = visualData->Gender();
        return;
    }
    // The gender keeps its former value when no template is found.
    Log::Warning("Did not found visualData for peopleType: " + std::string(BrovanPeopleUtilities::Name(type)) +
                 " with visualId: " + std::to_string(model->visualId));
}

std::string BrovanPeopleController::GetName() const {
    const BrovanPeopleModel* model = brovanModel();
    return model && nameService ? nameService->GetName(*model) : std::string();
}

// Can change the model: with neither a fixed suffix nor a visual number, it takes the number from
// the view, if there is one, and draws a new name. A visualId of 7 gives "07", 12 gives "12".
std::string BrovanPeopleController::GetVisualSuffix() {
    BrovanPeopleModel* model = brovanModel();
    if (!model) return {};
    if (!model->brovanStaticModel.visualSuffix.empty()) return model->brovanStaticModel.visualSuffix;
    if (model->visualId == 0) {
        if (IBrovanPeopleView* view = View()) model->visualId = view->GetVisualId();
        AssignRandomName();
    }
    return BrovanPeopleUtilities::AtLeastTwoDigits(model->visualId);
}

void BrovanPeopleController::RestartFSM() { SendEvent(RESTART); }

void BrovanPeopleController::ShowMoneyFx() {
    // An effect still held is shown again without a new spawn; one that has gone counts as none
    // and is replaced. It is bound to the alert pivot only on spawning, and is shown even when the
    // view or the pivot is missing.
    if (!moneyFx && moneyFxPool) {
        moneyFx = Platform::Watched<IPeopleMoneyFx>(moneyFxPool->Spawn());
        if (IPeopleMoneyFx* effect = moneyFx.Get())
            if (IBrovanPeopleView* view = View())
                if (IBrovanPeopleVisualData* visualData = view->VisualData())
                    if (Platform::Engine::Transform* pivot = visualData->AlertTransform()) effect->BindView(*pivot);
    }
    if (IPeopleMoneyFx* effect = moneyFx.Get()) effect->Show();
}

void BrovanPeopleController::CancelJobAndSendClientExitEvent() {
    // The job is cancelled before the exit event, so that whatever the event starts does not meet
    // the old job.
    if (zoneTimedJob) zoneTimedJob->CancelCurrentJob();
    SendEvent(CLIENT_EXIT);
}

// Adds the separators only where they are missing: "People", "Client" and "03" give
// "People/Client_03", and so do "People/", "Client_" and "03". An empty folder adds no slash,
// while an empty prefix still adds the underscore.
std::string BrovanPeopleController::GetTemplatePath(std::string_view folderPath, std::string_view prefix,
                                                    std::string_view suffix) {
    std::string path(folderPath);
    if (!path.empty() && path.back() != '/') path += '/';
    path += prefix;
    if (prefix.empty() || prefix.back() != '_') path += '_';
    path += suffix;
    return path;
}

} // namespace Tamsel::Brovan::People
