/*
 * Runs a room's special case from assignment through its trials to completion or cancelling. The
 * case lives in one sub-controller and the bubble in another; both exist only between Initialize
 * and Dispose, which is why most methods test them for null. GoToTrial starts a routine that
 * travels to court, shows the start menu and starts the trial, and the verdict comes back through
 * EndTrial. The trialUnderWay flag spans that whole path and blocks a second trial or another case
 * meanwhile. Services are looked up in the container at each use, and a missing one usually just
 * skips its step.
 */
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"

#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Game/Trial/Ports/ITrialMenus.h"
#include "Game/Trial/TrialTheatreCharactersProvider.h"
#include "Game/Trial/TrialTheatreService.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/CaseBubblesViewPool.h"
#include "Game/Zones/MeetingRoom/MeetingRoomPersistentModel.h"
#include "Game/Zones/MeetingRoom/MeetingRoomTrialCreationData.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitUntil.h"

namespace Tamsel::Brovan::Game::Zones {

using Platform::Routines::Routine;

MeetingRoomController::MeetingRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanEmployeeZoneController(std::move(model)) {}

MeetingRoomController::~MeetingRoomController() = default;

void MeetingRoomController::Initialize() {
    BrovanEmployeeZoneController::Initialize();
    Platform::DI::DiContainer* container = Container();
    specialCase = std::make_unique<BrovanZoneSpecialCaseSubController>(Model().id, container);
    // The pool may be null here, as it is bound only when a bubble template and a views container
    // were given.
    bubble = std::make_unique<BrovanZoneCaseBubbleSubController>(
        container ? container->TryResolve<CaseBubblesViewPool>() : nullptr);
    specialCase->SetBubble(bubble.get());
    bubble->Initialize(this);
    // BindViewInternal skips the bubble while it does not exist yet, so a view bound before this
    // point is passed on now.
    bubble->BindBrovanZoneView(View());
}

void MeetingRoomController::Dispose() {
    // The trial routine works on this room and its case, so it is stopped before either is torn
    // down.
    if (auto* world = Container() ? Container()->TryResolve<Platform::Engine::World>() : nullptr)
        Platform::Routines::RoutineScheduler::Of(*world).StopAllOf(this);
    BrovanEmployeeZoneController::Dispose();
    if (specialCase) {
        // The case sub-controller holds a plain pointer to the bubble; clearing it first keeps the
        // disposal of the case from reaching the bubble.
        specialCase->SetBubble(nullptr);
        specialCase->DisposeCurrentCase();
    }
    if (bubble) bubble->Dispose();
    specialCase.reset();
    bubble.reset();
}

void MeetingRoomController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    BrovanEmployeeZoneController::LoadInternal(record);
    // A record of another kind leaves the case untouched; only the base zone data is loaded from
    // it.
    if (const auto* room = dynamic_cast<const MeetingRoomPersistentModel*>(&record); room && specialCase)
        specialCase->LoadPersistentData(room->specialCase);
}

std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> MeetingRoomController::GeneratePersistentModel() const {
    auto record = std::make_unique<MeetingRoomPersistentModel>();
    if (specialCase) record->specialCase = specialCase->GeneratePersistentData();
    return record;
}

void MeetingRoomController::BindViewInternal(Tamsel::Zones::IZoneView& view) {
    BrovanEmployeeZoneController::BindViewInternal(view);
    if (bubble) bubble->BindBrovanZoneView(dynamic_cast<Brovan::Zones::BrovanZoneView*>(&view));
}

void MeetingRoomController::RefreshZoneLogicInternal() {
    BrovanEmployeeZoneController::RefreshZoneLogicInternal();
    if (!IsBuilt()) return;
    // Hiring comes before the bubble's refresh, so that the bubble already sees the new partner
    // through HasEmployee.
    if (Employee() && !Employee()->AssociatedEmployee()) Employee()->HireEmployee();
    if (bubble) bubble->Refresh();
}

void MeetingRoomController::PostLoadInternal(const Brovan::Zones::BrovanZonePersistentModel& record) {
    BrovanEmployeeZoneController::PostLoadInternal(record);
    if (IsBuilt() && bubble) bubble->Refresh();
}

bool MeetingRoomController::HasEmployee() const { return AssociatedEmployee() != nullptr; }

bool MeetingRoomController::HasCase() const { return AssignedCase() != nullptr; }

bool MeetingRoomController::CanGoToTrial() const {
    const Cases::BrovanSpecialCaseController* assigned = AssignedCase();
    return assigned && assigned->CanGoToTrial();
}

Cases::BrovanSpecialCaseController* MeetingRoomController::AssignedCase() const {
    return specialCase ? specialCase->AssignedCase() : nullptr;
}

// The case knows its client by id only for this purpose: the person is looked up in the people
// system. Null when the case, its client, the container or the system is missing, or when the
// person found is of another type.
Brovan::People::BrovanPeopleController* MeetingRoomController::AssignedCaseClient() const {
    const Cases::BrovanSpecialCaseController* assigned = AssignedCase();
    auto* people = assigned && assigned->Client && Container()
                       ? Container()->TryResolve<Tamsel::People::IPeopleSystem>()
                       : nullptr;
    return people ? dynamic_cast<Brovan::People::BrovanPeopleController*>(people->Find(assigned->Client->PeopleId()))
                  : nullptr;
}

void MeetingRoomController::SendToPartner(std::string_view event) {
    if (Brovan::Employees::EmployeeController* partner = AssociatedEmployee()) partner->SendEvent(event);
}

void MeetingRoomController::Save(bool forced) {
    if (auto* saver = Container() ? Container()->TryResolve<IGameSaver>() : nullptr) saver->SaveGame(forced);
}

void MeetingRoomController::AssignCase(std::unique_ptr<Cases::BrovanSpecialCaseController> assigned) {
    if (!specialCase) return;
    if (trialUnderWay) {
        Platform::Engine::Log::Warning("#trial# " + Model().id + " is at trial: no other case is assigned now");
        // The room took ownership with the call, so a refused case has to be disposed here; the
        // running trial keeps the case it started with.
        if (assigned) assigned->Dispose();
        return;
    }
    // The new case is in place before the partner, the bubble and the events listener are told,
    // and the forced save comes last so that it records the new assignment.
    specialCase->AssignCase(std::move(assigned));
    if (HasEmployee()) SendToPartner(CLIENT_ASSIGNED);
    if (bubble) bubble->Refresh();
    if (auto* events = Container() ? Container()->TryResolve<Brovan::Events::IGameplayEventsListener>() : nullptr)
        events->OnSpecialCaseCreated();
    Save(true);
}

bool MeetingRoomController::AssignCaseFromId(const std::string& specialCaseId) {
    auto* cases = Container() ? Container()->TryResolve<Cases::BrovanCasesSystem>() : nullptr;
    std::unique_ptr<Cases::BrovanSpecialCaseController> made =
        cases ? cases->CreateSpecialCase(specialCaseId) : nullptr;
    if (!made) {
        Platform::Engine::Log::Error("#MeetingRoom# No special case " + specialCaseId + " for " + Model().id);
        return false;
    }
    AssignCase(std::move(made));
    return true;
}

void MeetingRoomController::GoToTrial() {
    auto* world = Container() ? Container()->TryResolve<Platform::Engine::World>() : nullptr;
    if (trialUnderWay) {
        Platform::Engine::Log::Warning("#trial# The trial of " + Model().id + " is under way: it is not started again");
        return;
    }
    if (!CanGoToTrial() || !world) return;
    // Set before the routine starts, because the routine clears the flag itself when the trial
    // falls through.
    trialUnderWay = true;
    SendToPartner(GOTO_TRIAL_EVENT);
    // Owned by this room, which is how Dispose finds the routine and stops it.
    Platform::Routines::RoutineScheduler::Of(*world).StartOn(Platform::Routines::RoutineOwner(this),
                                                             TravelAndStartTrial());
    Save(false);
}

Routine MeetingRoomController::TravelAndStartTrial() {
    Platform::DI::DiContainer& container = *Container();
    if (auto* travel = container.TryResolve<Travel::BrovanTravelToCourtService>()) {
        // The court comes from the case's static data; GoToTrial has checked that a case is
        // assigned before starting this routine.
        Platform::Async::Task<> arrived = travel->TravelToCourtScene(AssignedCase()->Model().StaticModel->courtName);
        // Waited for however it ends: a court that cannot be reached ends the trial before it starts.
        Platform::Routines::WaitUntil reached([&arrived] { return arrived.IsCompleted(); });
        co_await reached;
        if (arrived.IsFaulted()) {
            trialUnderWay = false;
            co_return;
        }
    }
    // CancelCurrentCase does not look at trialUnderWay, so the case can be gone by the time the
    // travel ends.
    if (!AssignedCase()) {
        trialUnderWay = false;
        co_return;
    }
    // Reused for later trials: it asks the room for its case at each call, so it does not go stale
    // when the case changes.
    if (!trialData) trialData = std::make_unique<MeetingRoomTrialCreationData>(*this);
    if (auto* menus = container.TryResolve<Trial::ITrialMenus>()) {
        Platform::Async::Task<> started = menus->ShowStartMenu(*trialData);
        co_await started;
    }
    auto* trials = container.TryResolve<Brovan::Trial::TrialSystem>();
    if (trials) trials->StartTrialFromCase(*trialData);
    // A trial that could not start has no verdict to wait for.
    if (!trials || !trials->IsTrialRunning) trialUnderWay = false;
}

// The flag drops for every verdict, so a lost trial can be tried again with the case in the same
// phase. Two wins finish a case: the first moves FIRST to LAST, the second finds LAST and
// completes it.
void MeetingRoomController::EndTrial(bool guilty) {
    trialUnderWay = false;
    Cases::BrovanSpecialCaseController* assigned = AssignedCase();
    if (guilty || !assigned) return;
    if (assigned->Phase() != Brovan::Cases::eTRIAL_PHASE::FIRST) {
        // No null test is needed for the sub-controller, since the assigned case was obtained
        // through it.
        specialCase->CompleteCurrentCase();
        SendToPartner(CASE_COMPLETED);
    } else {
        assigned->SetPhase(Brovan::Cases::eTRIAL_PHASE::LAST);
    }
    if (bubble) bubble->Refresh();
}

bool MeetingRoomController::HasFinishedCurrentCase() const {
    const Cases::BrovanSpecialCaseController* assigned = AssignedCase();
    // An empty room counts as finished. A completed case stays assigned, so its Completed flag has
    // to be read as well.
    return !assigned || assigned->Model().Completed;
}

void MeetingRoomController::CancelCurrentCase() {
    if (specialCase) specialCase->CancelCurrentCase();
    // The partner gets the same event as after a won last trial; it is sent even if there was no
    // case to cancel.
    SendToPartner(CASE_COMPLETED);
}

void MeetingRoomController::SetUpTrialCharacters() {
    Platform::DI::DiContainer* container = Container();
    Cases::BrovanSpecialCaseController* assigned = AssignedCase();
    if (!container || !assigned) return;
    auto* theatre = container->TryResolve<Trial::TrialTheatreService>();
    auto* factory = container->TryResolve<Trial::TrialTheatreCharactersProvider::Factory>();
    // The partner may be null here and is passed on as it is; without the theatre or the factory
    // no provider is set.
    if (theatre && factory) theatre->SetCharactersProvider((*factory)(*assigned, AssociatedEmployee()));
}

} // namespace Tamsel::Brovan::Game::Zones
