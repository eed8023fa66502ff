#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Away {
class IAwayService;
class IAwayTimeService;
} // namespace Tamsel::Away
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Game {
class INewVersionPopupService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Settles the time the player was away, from the save root in use:
//   - a save of an older game (version 0): the new-version popup, completing when it is closed;
//   - no time away recorded (a game never saved): nothing;
//   - otherwise the offline simulation over the time away (never less than 0 seconds). Below
//     minSecondsToSimulateOffline its money is paid at once ("Welcome"/"Welcome"), with nothing shown; from
//     there on the welcome-back menu gets the result (it pays when the player continues), and the step
//     completes when that menu is hidden.
class TaskSimulateOffline : public Core::Task {
public:
    Tamsel::Away::IAwayTimeService* _awayTimeService = nullptr;
    Tamsel::Away::IAwayService* _awayService = nullptr;
    UI::IBrovanUISystem* _uiSystem = nullptr;
    INewVersionPopupService* _newVersionPopup = nullptr;
    const Settings::BalanceSettings* _balanceSettings = nullptr;
    Save::ISaveService* _saveService = nullptr;
    Brovan::Currency::ICurrencyService* _currencyService = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void DoStop() override { StopWaitingForWelcomeMenu(); }
    void OnDestroy() override { StopWaitingForWelcomeMenu(); }

private:
    void StopWaitingForWelcomeMenu();

    // The welcome-back menu's hide registration while the step waits for it; 0 when it does not.
    int welcomeMenuHideListener = 0;
};

} // namespace Tamsel::Brovan::Game::Tasks
