#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/FinishWaitPopup.h"

namespace Tamsel::Brovan::Game::UI {

class IFinishWaitPopupDataService;

// Shows the finish-wait popup about what that data service says waits.
class FinishWaitPopupController : public MenuController<FinishWaitPopup> {
public:
    void Show(IFinishWaitPopupDataService& dataService) {
        if (menu) menu->SetData(dataService);
        ShowMenu();
    }
};

} // namespace Tamsel::Brovan::Game::UI
