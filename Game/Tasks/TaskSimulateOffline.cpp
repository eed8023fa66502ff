/*
 * Settles the player's time away, ending in one of several ways. DoStart() first rules out a
 * missing save root, an older save and a save with no recorded time, then simulates the seconds
 * away. A short absence is paid and completed on the spot, while a longer one hands the result to
 * the welcome menu and waits for it to hide. The hide listener's id is the one piece of state kept
 * while waiting, and it is released on hiding, stopping or destruction.
 */
#include "Game/Tasks/TaskSimulateOffline.h"

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanSaveVersionRules.h"
#include "Game/Save/Ports/INewVersionPopupService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Tasks/TaskCompletion.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/away/Runtime/Primary/IAwayService.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tamsel::Brovan::Game::Tasks {

namespace {

// Two decimals for the log, so 1234.5 becomes "1234.50". snprintf stays within the buffer and cuts
// a longer number to 47 characters.
std::string MoneyText(double amount) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

} // namespace

void TaskSimulateOffline::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _awayTimeService = &container.Resolve<Tamsel::Away::IAwayTimeService>();
    _awayService = &container.Resolve<Tamsel::Away::IAwayService>();
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
    _newVersionPopup = &container.Resolve<INewVersionPopupService>();
    _balanceSettings = &container.Resolve<Settings::BalanceSettings>();
    _saveService = &container.Resolve<Save::ISaveService>();
    _currencyService = &container.Resolve<Brovan::Currency::ICurrencyService>();
}

void TaskSimulateOffline::DoStart() {
    const auto root = _saveService->GetPersistentModel<BrovanGamePersistentModel>();
    if (!root) {
        Platform::Engine::Log::Warning("#Save# There is no game save root: no time away to settle.");
        Complete();
        return;
    }
    // Tested before any simulation, so a save that shows this popup earns nothing for the time
    // away in this step.
    if (BrovanSaveVersionRules::ShowsNewVersionPopup(*root)) {
        // Closed, or failed to show: either way the game goes on.
        _newVersionPopup->ShowNewVersionPopup().ContinueWith(
            [complete = CompleteLater(*this)](const Platform::Async::Task<>&) { complete(); });
        return;
    }
    if (_awayTimeService->CalculateTimeAwayStartTime() <= 0) {
        Complete();
        return;
    }
    // A save stamped after the clock's now (another device's clock, a clock set back) is no time away.
    const std::int32_t seconds = std::max<std::int32_t>(0, _awayService->CalculateRealTimeAway());
    // Runs for 0 seconds too: a time away of -120 has been raised to 0 by now and is still
    // simulated.
    const std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result = _awayService->SimulateGame(seconds);
    if (result)
        Platform::Engine::Log::Info("#Away# " + std::to_string(seconds) + " s: the offices earned " +
                                    MoneyText(result->MoneyGenerated()) + ", " + MoneyText(result->MoneyBalance()) +
                                    " to pay as welcome money");
    // With a minimum of 60, an absence of 59 seconds is paid here and one of 60 opens the menu. A
    // null result also ends here, whatever the seconds, and pays nothing; so does a missing money
    // controller.
    if (seconds < _balanceSettings->minSecondsToSimulateOffline || !result) {
        if (Tamsel::Currency::ICurrencyController* money = _currencyService->MoneyController(); result && money)
            money->AddAmount(result->MoneyBalance(), "Welcome", "Welcome", "");
        Complete();
        return;
    }
    UI::IWelcomeMenuController& menu = _uiSystem->WelcomeMenuController();
    // Registered before the menu shows, so that a menu that is hidden at once is heard too.
    welcomeMenuHideListener = menu.AddHideListener([this, complete = CompleteLater(*this)] {
        StopWaitingForWelcomeMenu();
        complete();
    });
    menu.SetDataAndShowMenu(result);
}

void TaskSimulateOffline::StopWaitingForWelcomeMenu() {
    // Makes repeated calls harmless: once the id is 0, a later stop or destruction does nothing.
    // The pointer test covers a step destroyed before it was injected.
    if (welcomeMenuHideListener == 0 || !_uiSystem) return;
    _uiSystem->WelcomeMenuController().RemoveHideListener(welcomeMenuHideListener);
    welcomeMenuHideListener = 0;
}

} // namespace Tamsel::Brovan::Game::Tasks
