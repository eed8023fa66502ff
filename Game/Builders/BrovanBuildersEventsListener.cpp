#include "Game/Builders/BrovanBuildersEventsListener.h"

#include "Game/Builders/Ports/IBuildersMenus.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

void BrovanBuildersEventsListener::RefreshHeader() {
    auto* menus = container.TryResolve<IBuildersMenus>();
    auto* builders = container.TryResolve<Brovan::Builders::IBuildersService>();
    if (menus && builders)
        menus->RefreshHeaderBuilders(static_cast<int>(builders->IdleBuilders().size()),
                                     static_cast<int>(builders->Builders().size()));
}

void BrovanBuildersEventsListener::OnBuilderCreated(Brovan::Builders::BuilderController&) {
    RefreshHeader();
    if (auto* menus = container.TryResolve<IBuildersMenus>()) menus->OnShopBuilderCreated();
}

void BrovanBuildersEventsListener::OnBuilderGoToWork(Brovan::Builders::BuilderController&) { RefreshHeader(); }

void BrovanBuildersEventsListener::OnBuilderGoToRest(Brovan::Builders::BuilderController&) { RefreshHeader(); }

} // namespace Tamsel::Brovan::Game::Builders
