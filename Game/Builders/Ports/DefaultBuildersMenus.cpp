#include "Game/Builders/Ports/DefaultBuildersMenus.h"

#include "Game/UI/BrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

DefaultBuildersMenus::DefaultBuildersMenus(Platform::DI::DiContainer& container)
    : DefaultBuildersMenus(container.TryResolve<UI::IBrovanUISystem>()) {}

void DefaultBuildersMenus::RefreshHeaderBuilders(int idle, int teams) {
    if (ui) ui->Header().RefreshBuilders(idle, teams);
}

} // namespace Tamsel::Brovan::Game::Builders
