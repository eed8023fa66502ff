/*
 * Turns the events of the builder teams into screen refreshes. The menus and the shop are both
 * optional: whichever is not bound when the event comes is skipped, and that event is not replayed
 * to it later.
 */
#include "Game/Builders/BrovanBuildersEventsListener.h"

#include "Game/Builders/Ports/IBuildersMenus.h"
#include "Game/UI/IShopMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Builders {

void BrovanBuildersEventsListener::RefreshHeader() {
    if (auto* menus = container.TryResolve<IBuildersMenus>()) menus->RefreshHeaderBuilders();
}

void BrovanBuildersEventsListener::OnBuilderCreated(Brovan::Builders::BuilderController&) {
    RefreshHeader();
    if (auto* shop = container.TryResolve<UI::IShopMenuController>()) shop->OnBuilderCreated();
}

// The shop is left out here, since the number of teams stays the same.
void BrovanBuildersEventsListener::OnBuilderGoToWork(Brovan::Builders::BuilderController&) { RefreshHeader(); }

void BrovanBuildersEventsListener::OnBuilderGoToRest(Brovan::Builders::BuilderController&) { RefreshHeader(); }

} // namespace Tamsel::Brovan::Game::Builders
