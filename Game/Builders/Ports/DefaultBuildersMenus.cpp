/*
 * Passes the teams' refresh request on to the header of the UI system, or does nothing when there
 * is no such system.
 */
#include "Game/Builders/Ports/DefaultBuildersMenus.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

// The lookup happens once, here: a UI system bound afterwards is not noticed.
DefaultBuildersMenus::DefaultBuildersMenus(Platform::DI::DiContainer& container)
    : DefaultBuildersMenus(container.TryResolve<UI::IBrovanUISystem>()) {}

void DefaultBuildersMenus::RefreshHeaderBuilders() {
    if (ui) ui->Header().RefreshBuilders();
}

} // namespace Tamsel::Brovan::Game::Builders
