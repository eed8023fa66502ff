/*
 * Passes a question to the popup and keeps one callback for each answer. A tap on either button
 * goes through HideThen, which forgets both callbacks, hides the popup and runs the chosen one
 * after the hide. Each question therefore gets at most one answer.
 */
#include "Game/UI/Popups/BinaryChoicePopupController.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

void BinaryChoicePopupController::ShowMenu(const std::string& titleText, const std::string& messageText,
                                           const std::string& rejectButtonText, const std::string& confirmButtonText,
                                           std::function<void()> onReject, std::function<void()> onConfirm,
                                           bool showIcon, const std::string& iconSprite) {
    if (menu) menu->SetData(titleText, messageText, rejectButtonText, confirmButtonText, showIcon, iconSprite);
    // Both callbacks are replaced at each showing, so none from an earlier question can answer
    // this one.
    onRejectCallback = std::move(onReject);
    onConfirmCallback = std::move(onConfirm);
    MenuController::ShowMenu();
}

void BinaryChoicePopupController::HideThen(std::function<void()> callback) {
    // Cleared before the hide, so a callback that opens another question keeps the new callbacks
    // it stores.
    onRejectCallback = nullptr;
    onConfirmCallback = nullptr;
    HideMenu().AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void BinaryChoicePopupController::OnConfirmButtonClicked() { HideThen(onConfirmCallback); }

void BinaryChoicePopupController::OnRejectButtonClicked() { HideThen(onRejectCallback); }

} // namespace Tamsel::Brovan::Game::UI
