/*
 * Looks for one sale to offer, and either hands completion to its menu or completes at once.
 * Visibility and tutorials are checked before the sales are listed, and null or unbuyable sales
 * are passed over.
 */
#include "Game/Tasks/TaskTryShowSalesMenu.h"

#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Tasks/TaskCompletion.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/ISalesMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskTryShowSalesMenu::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
    _tutorialsHelper = &container.Resolve<Tutorial::IBrovanTutorialsHelper>();
    _uiSalesAdapter = &container.Resolve<Sales::IUISalesAdapter>();
}

void TaskTryShowSalesMenu::DoStart() {
    if (_uiSalesAdapter->ShouldSalesBeVisible() && !_tutorialsHelper->IsAnyTutorialRunning())
        for (const std::shared_ptr<BrovanSaleDynamicModel>& sale : _uiSalesAdapter->GetActiveSales())
            if (sale && _uiSalesAdapter->CanBuyActiveSale(*sale)) {
                // From here the menu's callback completes the step; the return keeps a second sale
                // from opening and Complete() below from running early.
                _uiSystem->SalesMenuController().ShowMenu(sale, CompleteLater(*this));
                return;
            }
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
