#pragma once

#include "Game/UI/IGenericPopupController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/GenericPopup.h"
#include "Game/UI/Popups/PopupListeners.h"

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// Shows the generic popup with its texts; the confirm button hides it and, once hidden, runs the callback. A
// close by the close button or the back key runs nothing.
class GenericPopupController : public MenuController<GenericPopup>,
                               public IGenericPopupController,
                               public IGenericPopupEventsListener {
public:
    void ShowMenu(const std::string& titleText, const std::string& messageText, const std::string& confirmButtonText,
                  std::function<void()> onConfirmCallback, bool showCloseButton, bool showIcon,
                  const std::string& iconSprite) override;
    void OnConfirmButtonClicked() override;

protected:
    void InitializeInternal() override {
        if (menu) menu->listener = this;
    }

private:
    std::function<void()> onConfirmCallback;
};

} // namespace Tamsel::Brovan::Game::UI
