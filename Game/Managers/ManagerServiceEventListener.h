#pragma once

#include "packages/managers/Runtime/Secondary/IManagersServiceEventListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
class IShopMenuController;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::Managers {

// A hire or a fire refreshes the menus that show the managers, while they are visible: the shop, then the
// welcome-back menu, and then the header's money tab. The menus are looked up at the event (a missing one is
// passed over).
class ManagerServiceEventListener : public Tamsel::Managers::IManagersServiceEventListener {
public:
    explicit ManagerServiceEventListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnManagerHired() override { RefreshMenus(); }
    void OnManagerFired() override { RefreshMenus(); }

private:
    void RefreshMenus();

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Managers
