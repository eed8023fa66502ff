#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/UI/Popups/IFinishWaitPopupDataService.h"

#include <functional>
#include <utility>

namespace Tamsel::Brovan::Game::UI {

// Shows the finish-wait popup about what that data service says waits.
class FinishWaitPopupController : public MenuController<FinishWaitPopup> {
public:
    // A data service that finds nothing waiting leaves the popup closed: there would be nothing to finish.
    void Show(IFinishWaitPopupDataService& dataService) {
        if (!menu) return;
        menu->SetData(dataService);
        if (dataService.HasWaitingElement()) ShowMenu();
    }

    // Only while the popup is visible and not hiding already: hides it, and calls onHidden once it has hidden.
    // A popup already hiding is left to its hide (a wait's end is told every frame until it has hidden).
    void TryHide(std::function<void()> onHidden) {
        if (!menu || !menu->IsVisible() || menu->IsTransitioning()) return;
        Platform::Tween::Sequence hide = HideMenu();
        if (!onHidden) return;
        if (hide.IsActive())
            hide.AppendCallback(std::move(onHidden));
        else
            onHidden();
    }
};

} // namespace Tamsel::Brovan::Game::UI
