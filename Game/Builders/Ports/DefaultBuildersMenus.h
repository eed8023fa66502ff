#pragma once

#include "Game/Builders/Ports/IBuildersMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Builders {

// Stand-in until the shop lands: the header's tab is refreshed, and the shop's refreshes are counted.
class DefaultBuildersMenus : public IBuildersMenus {
public:
    explicit DefaultBuildersMenus(UI::IBrovanUISystem* ui) : ui(ui) {}
    explicit DefaultBuildersMenus(Platform::DI::DiContainer& container);

    void RefreshHeaderBuilders() override;
    void OnShopBuilderCreated() override { ++shopRefreshes; }

    int ShopRefreshes() const { return shopRefreshes; }

private:
    UI::IBrovanUISystem* ui;
    int shopRefreshes = 0;
};

} // namespace Tamsel::Brovan::Game::Builders
