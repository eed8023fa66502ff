/*
 * Passes season events on to the game's splash, menus, header, saving and analytics. Each handler
 * runs its steps directly, one after another, and looks up what it needs in the container, so an
 * unbound collaborator costs just its own step. The three private helpers hold the lookups that
 * several handlers share. The order matters most when a prize is claimed, because showing prizes
 * can take away the one being handled.
 */
#include "Game/Season/Services/BrovanSeasonSystemEventsListener.h"

#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/ISeasonEndDialogService.h"
#include "Game/Season/ISeasonMenus.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Season/Services/BrovanSeasonAnalyticsService.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IMainMenuController.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Primary/SeasonPrizeController.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Brovan::Game::Season {

// The id is kept in the preferences, so it can be read at the next start of the app. Without
// preferences the stored splash is left as it was.
void BrovanSeasonSystemEventsListener::SetSplash(const std::string& id) {
    if (auto* preferences = container.TryResolve<Platform::Engine::Preferences>())
        SplashScreen::SplashScreenUtils::SetActiveSplashID(*preferences, id);
}

// With false the menu is refreshed even while hidden, as at the start and end of a season; with
// true a hidden menu is left alone, as after a claimed prize.
void BrovanSeasonSystemEventsListener::RefreshMainMenu(bool onlyWhenVisible) {
    if (auto* mainMenu = container.TryResolve<UI::IMainMenuController>())
        if (!onlyWhenVisible || mainMenu->IsVisible()) mainMenu->Refresh();
}

void BrovanSeasonSystemEventsListener::RefreshHeader(bool onlyWhenVisible) {
    // The header belongs to the UI system, so without that system there is none to refresh.
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>())
        if (!onlyWhenVisible || ui->Header().IsVisible()) ui->Header().Refresh();
}

void BrovanSeasonSystemEventsListener::OnSeasonStarted(Brovan::Season::SeasonController& season) {
    SetSplash(season.Id());
    if (auto* analytics = container.TryResolve<BrovanSeasonAnalyticsService>())
        analytics->SendSeasonStartedAnalytic(season.Model());
    RefreshMainMenu(false);
    RefreshHeader(false);
}

void BrovanSeasonSystemEventsListener::OnSeasonFinished(const Brovan::Season::SeasonModel& season) {
    // The dialog is only queued here, not shown. It takes the season's model, since this event
    // brings no controller.
    if (auto* endDialogs = container.TryResolve<ISeasonEndDialogService>()) endDialogs->AddEndDialogToCache(season);
    RefreshMainMenu(false);
    RefreshHeader(false);
    if (auto* menus = container.TryResolve<ISeasonMenus>()) {
        // Both menus offer things of the season that has ended. The visibility test keeps a hide
        // request from reaching a menu that is not open.
        if (menus->IsSpecialCaseMenuVisible()) menus->HideSpecialCaseMenu();
        if (menus->IsSeasonOfferMenuVisible()) menus->HideSeasonOfferMenu();
    }
    if (auto* analytics = container.TryResolve<BrovanSeasonAnalyticsService>())
        analytics->SendSeasonFinishedAnalytic(season);
}

void BrovanSeasonSystemEventsListener::OnPostSeasonFinished() {
    RefreshMainMenu(false);
    // The menus pointer is tested first, so the visibility is asked only when the menus are bound.
    if (auto* menus = container.TryResolve<ISeasonMenus>(); menus && menus->IsPostSeasonOfferMenuVisible())
        menus->HidePostSeasonOfferMenu();
    SetSplash("");
}

void BrovanSeasonSystemEventsListener::OnPrizeClaimed(Brovan::Season::SeasonController& season,
                                                      Brovan::Season::SeasonPrizeController& prize) {
    // What the step's reply names is read before anything below may show (and so take) the prize.
    const std::int32_t listIndex = prize.model.listIndex;
    // The type has to be read here, while the prize is still certain to exist; after the pending
    // prizes are shown it must not be touched.
    if (prize.model.type == BrovanSeasonConstants::PRIZE_TYPE_SKILL) {
        // Skills are refreshed before the hub is told, so that its listeners find them up to date.
        if (auto* skills = container.TryResolve<Brovan::Skills::ISkillsSystem>()) skills->RefreshAllSkills();
        if (auto* hub = container.TryResolve<Brovan::Events::IGameplayEventsListener>()) hub->OnSkillPrizeReceived();
    }
    // From here on the prize reference may be dead. The analytics below therefore use the copied
    // index and the season, not the prize.
    if (auto* facade = container.TryResolve<ISeasonUIAdapter>()) facade->TryShowPendingPrizes();
    RefreshMainMenu(true);
    // Saved after the skills and the display have been dealt with, so changes they made by then
    // are in place when the save is requested.
    if (auto* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
    if (auto* analytics = container.TryResolve<BrovanSeasonAnalyticsService>())
        analytics->SendPrizeClaimedAnalytic(season.Model(), listIndex);
}

// Adding points opens nothing: a hidden header or special-case menu is left as it is.
void BrovanSeasonSystemEventsListener::OnPointsAdded(Brovan::Season::SeasonController&) {
    RefreshHeader(true);
    if (auto* menus = container.TryResolve<ISeasonMenus>(); menus && menus->IsSpecialCaseMenuVisible())
        menus->RefreshSpecialCaseMenu();
}

} // namespace Tamsel::Brovan::Game::Season
