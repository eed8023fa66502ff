/*
 * Passes lawyer events on to the draft controller, the info popup and the header. Each target is
 * looked up once, at construction, so one bound later is not picked up; a target that was not
 * found stays null and its call does nothing.
 */
#include "Game/UI/Lawyers/LawyerMenus.h"

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

LawyerMenus::LawyerMenus(Platform::DI::DiContainer& container)
    : NoLawyersMenus(container), draft(container.TryResolve<LawyerDraftMenuController>()),
      infoPopup(container.TryResolve<LawyerInfoPopupController>()), ui(container.TryResolve<BrovanUISystem>()) {}

void LawyerMenus::RefreshDraftMenu() {
    if (draft) draft->RefreshWidgetsAndUpdateParentMenuData();
}

void LawyerMenus::TryHideLawyerInfoPopup() {
    if (infoPopup) infoPopup->TryHide();
}

void LawyerMenus::RefreshAllCurrencies() {
    if (ui) ui->Header().RefreshAllCurrencies();
}

} // namespace Tamsel::Brovan::Game::UI
