/*
 * Shows a message and runs its callback once a confirmed popup has hidden. The callback is stored
 * per showing and given up at the first confirm.
 */
#include "Game/UI/Popups/GenericPopupController.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

void GenericPopupController::ShowMenu(const std::string& titleText, const std::string& messageText,
                                      const std::string& confirmButtonText, std::function<void()> onConfirm,
                                      bool showCloseButton, bool showIcon, const std::string& iconSprite) {
    if (menu) menu->SetData(titleText, messageText, confirmButtonText, showCloseButton, showIcon, iconSprite);
    onConfirmCallback = std::move(onConfirm);
    MenuController::ShowMenu();
}

void GenericPopupController::OnConfirmButtonClicked() {
    // The exchange empties the member while handing the callback over, so a second tap during the
    // hide finds nothing to run.
    HideMenu().AppendCallback([callback = std::exchange(onConfirmCallback, nullptr)] {
        if (callback) callback();
    });
}

} // namespace Tamsel::Brovan::Game::UI
