/*
 * Passes the lawyer menus' popup requests on to the game UI's controllers, either of which may be
 * null when the container has none.
 */
#include "Game/Lawyers/UI/Ports/ILawyerPopups.h"
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Lawyers {

NoLawyerPopups::NoLawyerPopups(Platform::DI::DiContainer& container)
    : loadingPopup(container.TryResolve<UI::LoadingPopupController>()),
      choicePopup(container.TryResolve<UI::BinaryChoicePopupController>()) {}

void NoLawyerPopups::ShowLoadingPopup(std::function<void()> onShown) {
    // ShowThen is static and is handed the pointer unchecked, null included, so the case without a
    // popup is left to it.
    UI::LoadingPopupController::ShowThen(loadingPopup, std::move(onShown));
}

void NoLawyerPopups::ShowChoicePopup(const std::string& title, const std::string& message,
                                     const std::string& rejectText, const std::string& confirmText,
                                     std::function<void()> onReject, std::function<void()> onConfirm) {
    // Without the popup both actions are dropped, so a firing that waits for onConfirm does not
    // happen.
    if (choicePopup)
        choicePopup->ShowMenu(title, message, rejectText, confirmText, std::move(onReject), std::move(onConfirm), false,
                              "");
}

} // namespace Tamsel::Brovan::Game::Lawyers
