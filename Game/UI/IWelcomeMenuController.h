#pragma once

#include <functional>
#include <memory>

namespace Tamsel::Away {
class IAwaySimulationResult;
}

namespace Tamsel::Brovan::Game::UI {

// The welcome-back menu: the offline earnings, paid when the player continues.
class IWelcomeMenuController {
public:
    virtual ~IWelcomeMenuController() = default;
    virtual void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) = 0;
    // The menu's hide notification; AddHideListener gives the id for RemoveHideListener.
    virtual int AddHideListener(std::function<void()> listener) = 0;
    virtual void RemoveHideListener(int id) = 0;
    // Refreshes the menu while it is visible.
    virtual void TryRefresh() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
