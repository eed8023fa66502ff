#pragma once

#include "Game/Builders/Ports/IBuildersMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Builders {

// The header's tab is refreshed through the game's UI system.
class DefaultBuildersMenus : public IBuildersMenus {
public:
    explicit DefaultBuildersMenus(UI::IBrovanUISystem* ui) : ui(ui) {}
    explicit DefaultBuildersMenus(Platform::DI::DiContainer& container);

    void RefreshHeaderBuilders() override;

private:
    UI::IBrovanUISystem* ui;
};

} // namespace Tamsel::Brovan::Game::Builders
