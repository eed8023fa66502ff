#include "Game/Improvements/Ports/DefaultImprovementsMenus.h"

#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Improvements {

DefaultImprovementsMenus::DefaultImprovementsMenus(Platform::DI::DiContainer& container)
    : DefaultImprovementsMenus(container.TryResolve<UI::IBrovanUISystem>()) {}

void DefaultImprovementsMenus::ShowLoadingPopup(std::function<void()> onShown) {
    ++shown;
    if (onShown) onShown();
}

void DefaultImprovementsMenus::HideLoadingPopup(std::function<void()> onHidden) {
    ++hidden;
    if (onHidden) onHidden();
}

void DefaultImprovementsMenus::RefreshHeaderPrestige() {
    if (ui) ui->Header().RefreshPrestige();
}

} // namespace Tamsel::Brovan::Game::Improvements
