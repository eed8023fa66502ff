#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Game/UI/Popups/PopupListeners.h"

namespace Tamsel::Brovan::Game::UI {

// Shows the new-version popup; its continue button hides it.
class NewVersionBrovan2PopupController : public MenuController<NewVersionBrovan2Popup>,
                                         public INewVersionBrovan2PopupEventListener {
public:
    void OnContinueButtonClicked() override { HideMenu(); }

protected:
    void InitializeInternal() override {
        if (menu) menu->listener = this;
    }
};

} // namespace Tamsel::Brovan::Game::UI
