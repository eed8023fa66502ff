/*
 * Owns a zone's one special case and carries it through investigation, completion, cancelling,
 * saving and loading. An investigation goes to the case first, then to the events listener and the
 * bubble. Completion also clears the zone's flags but leaves the case assigned until it is
 * replaced or cancelled. Services are looked up at each use, and an unbound one is skipped.
 */
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"

#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"
#include "Game/Zones/MeetingRoom/IBrovanZoneCaseEventsListener.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

BrovanZoneSpecialCaseSubController::BrovanZoneSpecialCaseSubController(std::string zoneId,
                                                                       Platform::DI::DiContainer* container)
    : zoneId(std::move(zoneId)), container(container) {}

BrovanZoneSpecialCaseSubController::~BrovanZoneSpecialCaseSubController() = default;

// Takes ownership of the case. Passing null disposes of the present case and leaves the zone
// without one.
void BrovanZoneSpecialCaseSubController::AssignCase(std::unique_ptr<Cases::BrovanSpecialCaseController> specialCase) {
    // A case still assigned (a completed one) goes as a load replaces it: its client leaves the city.
    if (assignedCase && assignedCase != specialCase) DisposeCurrentCase();
    assignedCase = std::move(specialCase);
}

void BrovanZoneSpecialCaseSubController::DisposeCurrentCase() {
    // The case is told to dispose before it is destroyed, since reset alone would run nothing but
    // its destructor.
    if (assignedCase) assignedCase->Dispose();
    assignedCase.reset();
}

bool BrovanZoneSpecialCaseSubController::CanInvestigate() const {
    // A case ready for trial is refused before it is asked about elements, so readiness ends the
    // investigation even if something is left.
    if (!assignedCase || assignedCase->CanGoToTrial()) return false;
    return assignedCase->CanInvestigateElement();
}

// Needs an assigned case, since the listener gets a reference to it; both callers check this
// first.
void BrovanZoneSpecialCaseSubController::AfterInvestigation() {
    if (auto* listener = container ? container->TryResolve<IBrovanZoneCaseEventsListener>() : nullptr)
        listener->OnInvestigationFinished(*assignedCase);
    RefreshBubble();
}

void BrovanZoneSpecialCaseSubController::InvestigateInstantly() {
    if (!assignedCase || !CanInvestigate()) return;
    assignedCase->InvestigateElement();
    AfterInvestigation();
}

void BrovanZoneSpecialCaseSubController::InvestigateClueInstantly(const std::string& clueId) {
    if (!assignedCase || !CanInvestigate()) return;
    // CanInvestigate asks about the case as a whole, so whether this clue can be investigated is
    // left to the case.
    assignedCase->InvestigateElement(clueId);
    AfterInvestigation();
}

void BrovanZoneSpecialCaseSubController::ClearFlags() {
    if (auto* flags = container ? container->TryResolve<Brovan::Flags::IFlagsProviderService>() : nullptr)
        flags->ResetAllFlags(zoneId);
}

void BrovanZoneSpecialCaseSubController::RefreshBubble() {
    if (bubble) bubble->Refresh();
}

void BrovanZoneSpecialCaseSubController::CompleteCurrentCase() {
    if (!assignedCase) return;
    if (auto* statistics = container ? container->TryResolve<Statistics::BrovanStatisticsService>() : nullptr)
        statistics->OnCaseCompleted(true, assignedCase->Model().Id());
    // The case is completed before the listener hears of it, so whatever the listener sets off
    // finds it in its completed state.
    assignedCase->Case->CompleteCase();
    if (auto* listener = container ? container->TryResolve<IBrovanZoneCaseEventsListener>() : nullptr)
        listener->OnCaseCompleted();
    ClearFlags();
    RefreshBubble();
}

// Neither statistics nor the listener hear of a cancelled case. With no case assigned the flags
// are still cleared and the bubble refreshed.
void BrovanZoneSpecialCaseSubController::CancelCurrentCase() {
    DisposeCurrentCase();
    ClearFlags();
    RefreshBubble();
}

void BrovanZoneSpecialCaseSubController::LoadPersistentData(const ZoneSpecialCasePersistentModel& record) {
    if (!record.assignedCase) return;
    auto* cases = container ? container->TryResolve<Cases::BrovanCasesSystem>() : nullptr;
    std::unique_ptr<Cases::BrovanSpecialCaseController> loaded =
        cases ? cases->CreateSpecialCase(record.assignedCase->caseData.staticId) : nullptr;
    // The present case goes only after its replacement has been made and filled, so a record whose
    // static id yields no case leaves the zone as it was.
    if (!loaded) return;
    loaded->LoadPersistentData(*record.assignedCase);
    DisposeCurrentCase();
    assignedCase = std::move(loaded);
}

ZoneSpecialCasePersistentModel BrovanZoneSpecialCaseSubController::GeneratePersistentData() const {
    ZoneSpecialCasePersistentModel record;
    // Without a case the field stays empty, which LoadPersistentData takes as nothing to restore.
    // A completed case that is still assigned is saved like any other.
    if (assignedCase) record.assignedCase = assignedCase->GeneratePersistentData();
    return record;
}

} // namespace Tamsel::Brovan::Game::Zones
