/*
 * Turns the start and end of a trial into header changes and analytics events. The header is
 * required and updated first; analytics may be null, in which case the header still follows the
 * trial.
 */
#include "Game/Trial/TrialEventListener.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/TrialEvent.h"
#include "Game/Trial/Ports/ITrialHeader.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Cases/Runtime/Primary/eTRIAL_PHASE.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Trial {

TrialEventListener::TrialEventListener(Platform::DI::DiContainer& container)
    : TrialEventListener(container.Resolve<ITrialHeader>(),
                         container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>()) {}

// Case "SPC_01_A" in its first phase gives "SPC_01_A_FIRST". The phase is read at the time of the
// call, so it must not change between a trial's start and end events.
std::string TrialEventListener::TrialName(const Brovan::Cases::CaseModel& caseModel) {
    return caseModel.Id() + "_" + std::string(Brovan::Cases::ToString(caseModel.Phase));
}

void TrialEventListener::OnTrialStarted(const Brovan::Cases::CaseModel& caseModel) {
    // Half is the middle of the verdict bar, favouring neither side.
    header.ResetProgress(0.5f);
    if (analytics)
        analytics->SendEvent(
            Tamsel::Analytics::TrialEvent(TrialName(caseModel), Tamsel::Analytics::eTrialState::START));
}

void TrialEventListener::OnTrialEnded(const Brovan::Cases::CaseModel& caseModel, bool won) {
    header.Hide();
    if (analytics)
        analytics->SendEvent(Tamsel::Analytics::TrialEvent(
            TrialName(caseModel), won ? Tamsel::Analytics::eTrialState::WIN : Tamsel::Analytics::eTrialState::LOSE));
}

} // namespace Tamsel::Brovan::Game::Trial
