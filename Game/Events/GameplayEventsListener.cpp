/*
 * Turns reports from the features into gameplay event ids and follow-up work. Most reports build
 * an id and pass it to SendGameplayEvent, which hands it to the running tutorial first and then to
 * the secondary listeners. Several then offer the tutorials helper a chance to start a tutorial,
 * and they ask whether one is running only after the event has gone out, so the answer includes
 * whatever the event changed. Saving, prestige, statistics, season checks and analytics are called
 * directly from the report they belong to.
 */
#include "Game/Events/GameplayEventsListener.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Analytics/ZoneBuildEvent.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Modules/Events/Runtime/Primary/IGameplaySecondaryListener.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/tutorial/Runtime/Primary/ITutorialsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Events {

namespace {

// The ids tutorial graphs and dialog scripts wait for.
constexpr const char* UI_OPEN = "UI/OPEN/{0}";
// The scripts match on the exact text, so a pattern changed here no longer reaches a script that
// waits for the old spelling.
constexpr const char* UI_CLOSE = "UI/CLOSE/{0}";
constexpr const char* UI_SUBMENU_SELECTED = "UI/SUBMENU_SELECTED/{0}";
constexpr const char* ZONE_BUILD_START = "ZONE_BUILD_START/{0}";
constexpr const char* ZONE_BUILT = "ZONE_BUILT/{0}";
constexpr const char* EMPLOYEE_HIRED = "EMPLOYEE/HIRED/{0}";
// Ids without a placeholder are sent as they stand, without going through Id.
constexpr const char* LAWYER_HIRED = "LAWYER/HIRED";
constexpr const char* CASE_TAKEN = "CASE/TAKEN";
constexpr const char* CASE_INVESTIGATION_START = "CASE/INVESTIGATION_START";
constexpr const char* OFFICE_ROOM_IMPROVEMENT_UPGRADED = "OFFICE_ROOM/IMPROVEMENT_UPGRADED";
constexpr const char* CASE_ELEMENT_CLICKED = "CASE_ELEMENT_CLICKED";
constexpr const char* USE_CASE_ELEMENT = "USE_CASE_ELEMENT";
constexpr const char* TRIAL_PROGRESS_CHANGE = "TRIAL_PROGRESS_CHANGE";
constexpr const char* SKILL_ACTIVATED = "SKILL_ACTIVATED";
constexpr const char* PROCEDURE_STARTED = "PROCEDURE/STARTED/{0}";
constexpr const char* PROCEDURE_FINISHED = "PROCEDURE/FINISHED/{0}";

// Puts the value in place of {0}: ZONE_BUILT with "OFFICE_A" gives "ZONE_BUILT/OFFICE_A". The
// value's case is kept, so callers that need upper case convert it first.
std::string Id(const char* pattern, const std::string& value) { return Platform::FillPlaceholders(pattern, {value}); }

} // namespace

// Gathers the collaborators from the container and delegates to the other constructor. Analytics
// alone goes through TryResolve, because it may be null and SendZoneBuildEvent checks for that.
GameplayEventsListener::GameplayEventsListener(Platform::DI::DiContainer& container)
    : GameplayEventsListener(Collaborators{
          container.Resolve<Tamsel::Tutorial::ITutorialsService>(),
          container.Resolve<Tutorial::IBrovanTutorialsHelper>(),
          container.Resolve<UI::IBrovanMenuStack>(),
          container.Resolve<Statistics::BrovanStatisticsService>(),
          container.Resolve<Tamsel::Zones::IZonesSystem>(),
          container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>(),
          container.Resolve<Session::ISessionService>(),
          container.Resolve<Brovan::Prestige::IPrestigeService>(),
          container.Resolve<Season::IBrovanSeasonPrizeClaimService>(),
          container.Resolve<Season::ISeasonUIAdapter>(),
          container.Resolve<Season::ISeasonEndDialogService>(),
          container.Resolve<Brovan::Season::ISeasonsSystem>(),
          container.Resolve<IGameSaver>(),
      }) {}

// Asked afresh on every call and never cached, since a tutorial can start or end between two
// checks within one report.
bool GameplayEventsListener::IsAnyTutorialRunning() const { return c.tutorialsHelper.IsAnyTutorialRunning(); }

// Stores the address only. The listener stays owned by its caller, who has to remove it before
// destroying it.
void GameplayEventsListener::AddSecondaryListener(Brovan::Events::IGameplaySecondaryListener& listener) {
    if (!secondaryListeners) secondaryListeners.emplace();
    // Compared by address, so registering the same listener twice still delivers each event to it
    // once.
    if (std::find(secondaryListeners->begin(), secondaryListeners->end(), &listener) == secondaryListeners->end())
        secondaryListeners->push_back(&listener);
}

// Does nothing for a listener that was never added, or before the first registration.
void GameplayEventsListener::RemoveSecondaryListener(Brovan::Events::IGameplaySecondaryListener& listener) {
    if (secondaryListeners) std::erase(*secondaryListeners, &listener);
}

// The single way out for event ids. The tutorial hears an id only while one is running; the
// secondary listeners hear it either way.
void GameplayEventsListener::SendGameplayEvent(const std::string& eventId) {
    if (IsAnyTutorialRunning()) c.tutorials.OnGameplayEventTriggered(eventId);
    if (!secondaryListeners) return;
    // A copy: a listener that adds or removes itself changes who hears the next event, not this one.
    const std::vector<Brovan::Events::IGameplaySecondaryListener*> listeners = *secondaryListeners;
    // The loop runs over the copy, so a listener removed by an earlier one still hears this event
    // and has to outlive the delivery.
    for (Brovan::Events::IGameplaySecondaryListener* listener : listeners) listener->OnGameplayEvent(eventId);
}

// The event id carries the menu name in upper case, while the helper gets the name as reported:
// "ShopMenu" gives "UI/OPEN/SHOPMENU" and a try with "ShopMenu".
void GameplayEventsListener::OnMenuOpen(const std::string& menuName) {
    SendGameplayEvent(Id(UI_OPEN, Platform::ToUpperAscii(menuName)));
    if (!IsAnyTutorialRunning()) c.tutorialsHelper.TryStartTutorialAfterMenuOpens(menuName);
}

void GameplayEventsListener::OnMenuClosed(const std::string& menuName) {
    SendGameplayEvent(Id(UI_CLOSE, Platform::ToUpperAscii(menuName)));
    // The order of the conditions matters. The helper is asked only when no tutorial runs and no
    // menu is left open, and pending prizes are shown only when it then starts nothing, so a new
    // tutorial and the prizes do not come up together.
    if (!IsAnyTutorialRunning() && c.menus.IsMenuStackEmpty() && !c.tutorialsHelper.TryStartTutorialAfterMenuCloses())
        c.seasonUI.TryShowPendingPrizes();
    // These two season checks run after every closed menu, whatever the tutorial and the stack
    // said above.
    c.seasonPrizeClaim.CheckPrizeClaim();
    c.seasonEndDialog.TryShowEndDialog();
}

void GameplayEventsListener::OnSubMenuSelected(std::int32_t index) {
    SendGameplayEvent(Id(UI_SUBMENU_SELECTED, std::to_string(index)));
}

// Sends one build event with the level the caller chose, as the start and the finish of a build
// count it differently.
void GameplayEventsListener::SendZoneBuildEvent(const Tamsel::Zones::ZoneController& zone, std::int32_t level,
                                                bool completed) {
    using Tamsel::Analytics::eZoneBuildState;
    // Without analytics the session is not asked for its hours either.
    if (!c.analytics) return;
    c.analytics->SendEvent(Tamsel::Analytics::ZoneBuildEvent(
        zone.Model().id, level, completed ? eZoneBuildState::COMPLETE : eZoneBuildState::START,
        c.session.GetHoursSinceFirstSession()));
}

void GameplayEventsListener::OnZoneBuildStarted(const Tamsel::Zones::ZoneController& zone) {
    // At the start the model still holds the level being built from, so it is sent unchanged.
    SendZoneBuildEvent(zone, zone.Model().level, false);
    SendGameplayEvent(Id(ZONE_BUILD_START, zone.Model().id));
}

// Expects the model to hold the new level already. For a zone that has just reached 3, the
// statistics get the model at level 3 and the analytics get 2, the same level its start event
// carried.
void GameplayEventsListener::OnZoneBuildFinished(const Tamsel::Zones::ZoneController& zone) {
    c.statistics.OnZoneLevelUp(zone.Model());
    // The level before the build.
    SendZoneBuildEvent(zone, zone.Model().level - 1, true);
    // Either the id goes out or a build tutorial is tried, never both. Outside a tutorial the
    // secondary listeners therefore do not hear ZONE_BUILT.
    if (IsAnyTutorialRunning())
        SendGameplayEvent(Id(ZONE_BUILT, zone.Model().id));
    else
        c.tutorialsHelper.TryStartBuildRelatedTutorial(zone);
}

void GameplayEventsListener::OnOfficeProcedureFinished(const std::string& procedureType) {
    SendGameplayEvent(Id(PROCEDURE_FINISHED, procedureType));
    if (!IsAnyTutorialRunning()) c.tutorialsHelper.TryStartProcedureFinishTutorial();
}

void GameplayEventsListener::OnCaseTaken() { SendGameplayEvent(CASE_TAKEN); }

void GameplayEventsListener::OnCaseInvestigationStarted() { SendGameplayEvent(CASE_INVESTIGATION_START); }

// Saves first, with or without a tutorial, so the save is requested before a follow-up tutorial
// can start. No event id is sent.
void GameplayEventsListener::OnTrialEnded() {
    c.game.SaveGame(false);
    if (!IsAnyTutorialRunning()) c.tutorialsHelper.TryStartTutorialAfterTrialEnds();
}

// The element's id is dropped: a click on any element sends the same event.
void GameplayEventsListener::OnCaseElementButtonClick(const std::string&) { SendGameplayEvent(CASE_ELEMENT_CLICKED); }

void GameplayEventsListener::OnOfficeProcedureStarted(const std::string& procedureType) {
    SendGameplayEvent(Id(PROCEDURE_STARTED, procedureType));
    if (!IsAnyTutorialRunning()) c.tutorialsHelper.TryStartProcedureStartTutorial();
}

void GameplayEventsListener::OnUseCaseElementInTrial() { SendGameplayEvent(USE_CASE_ELEMENT); }

void GameplayEventsListener::OnTrialProgressChange() { SendGameplayEvent(TRIAL_PROGRESS_CHANGE); }

// Refreshes prestige first, then the room, then the top menu, so both views update after the
// prestige has been refreshed.
void GameplayEventsListener::OnZoneImprovementUpgraded(const std::string& zoneId) {
    c.prestige.RefreshPrestige();
    // An unknown id gives null, and the cast also gives null for a zone of another type. Only the
    // room's part is skipped then; the prestige and menu steps still run.
    if (auto* room = dynamic_cast<Brovan::Zones::BrovanZoneController*>(c.zones.Find(zoneId))) {
        room->CheckUpgradableZoneView();
        room->RefreshAfterImprovementUpgrade();
    }
    c.menus.NotifyTopMenuImproveLevelUp();
    // The check here also keeps the id from the secondary listeners while no tutorial runs.
    if (IsAnyTutorialRunning()) SendGameplayEvent(OFFICE_ROOM_IMPROVEMENT_UPGRADED);
}

// Has no check for a running tutorial, unlike the other reports that start one; the helper is
// called on each currency update.
void GameplayEventsListener::OnCurrencyUpdated() { c.tutorialsHelper.TryStartCurrencyRelatedTutorials(); }

void GameplayEventsListener::OnSpecialCaseCreated() {
    // Checked once for both attempts below. The second is made whatever the first returns.
    if (IsAnyTutorialRunning()) return;
    c.tutorialsHelper.TryStartTutorial(Tutorial::eBrovanTutorial::FirstSpecialCase);
    c.tutorialsHelper.TryStartTutorial(Tutorial::eBrovanTutorial::SecondSpecialCase);
}

void GameplayEventsListener::OnEmployeeHired(const std::string& employeeType) {
    SendGameplayEvent(Id(EMPLOYEE_HIRED, employeeType));
}

void GameplayEventsListener::OnLawyerHired() { SendGameplayEvent(LAWYER_HIRED); }

// The first skill tutorial needs an active season as well as no running tutorial; otherwise the
// report has no effect.
void GameplayEventsListener::OnSkillPrizeReceived() {
    if (!IsAnyTutorialRunning() && c.seasons.IsSeasonActive())
        c.tutorialsHelper.TryStartTutorial(Tutorial::eBrovanTutorial::FirstSkill);
}

void GameplayEventsListener::OnSkillActivated() { SendGameplayEvent(SKILL_ACTIVATED); }

} // namespace Tamsel::Brovan::Game::Events
