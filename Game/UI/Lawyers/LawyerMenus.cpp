#include "Game/UI/Lawyers/LawyerMenus.h"

#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

LawyerMenus::LawyerMenus(Platform::DI::DiContainer& container)
    : NoLawyersMenus(container), draft(container.TryResolve<LawyerDraftMenuController>()) {}

void LawyerMenus::RefreshDraftMenu() {
    if (draft) draft->RefreshWidgetsAndUpdateParentMenuData();
}

} // namespace Tamsel::Brovan::Game::UI
