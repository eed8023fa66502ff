#pragma once

namespace Tamsel::Brovan::Game::UI {

// A menu as the UI system's stack of open menus holds it; what else it does is told by the interfaces it
// implements (a menu that refreshes on a met requirement implements IRequirementDependencyResolveEventListener).
class IBrovanMenu {
public:
    virtual ~IBrovanMenu() = default;
};

} // namespace Tamsel::Brovan::Game::UI
