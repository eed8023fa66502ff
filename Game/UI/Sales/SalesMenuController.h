#pragma once

#include "Game/UI/ISalesMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Sales/ISalesMenuEventsListener.h"
#include "Game/UI/Sales/SalesMenu.h"

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Game::UI {

// Shows the sales menu on one sale and hides it when its pack is bought or it is closed; the callback given with
// the last opening runs once the menu has hidden.
class SalesMenuController : public MenuController<SalesMenu>,
                            public ISalesMenuController,
                            public ISalesMenuEventsListener {
public:
    // Each opening replaces the callback (none allowed).
    void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) override;
    void OnPurchaseSuccessful() override { HideMenu(); }
    void OnCloseButtonClick() override { HideMenu(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PostHide() override;

private:
    std::function<void()> onClose;
};

} // namespace Tamsel::Brovan::Game::UI
