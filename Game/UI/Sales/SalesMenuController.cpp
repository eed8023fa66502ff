#include "Game/UI/Sales/SalesMenuController.h"

namespace Tamsel::Brovan::Game::UI {

void SalesMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

void SalesMenuController::DisposeInternal() {
    if (menu) menu->SetListener(nullptr);
    onClose = nullptr;
}

void SalesMenuController::ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> closed) {
    onClose = std::move(closed);
    if (menu) menu->SetData(std::move(sale));
    MenuController<SalesMenu>::ShowMenu();
}

void SalesMenuController::PostHide() {
    MenuController<SalesMenu>::PostHide();
    // Taken first: the callback may open the menu again with a callback of its own.
    if (std::function<void()> closed = std::exchange(onClose, nullptr)) closed();
}

} // namespace Tamsel::Brovan::Game::UI
