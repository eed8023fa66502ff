/*
 * Records the loading popup's state and the order of events, then hands the callback to the popup
 * that TryResolve found, if any.
 */
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Gacha {

RecordingGachaMenus::RecordingGachaMenus(Platform::DI::DiContainer& container)
    : popup(container.TryResolve<UI::LoadingPopupController>()) {}

void RecordingGachaMenus::ShowLoadingPopup(std::function<void()> onShown) {
    // Recorded first because the callback can run inside ShowThen and add trace entries of its
    // own.
    loadingVisible = true;
    trace.push_back("loading shown");
    UI::LoadingPopupController::ShowThen(popup, std::move(onShown));
}

void RecordingGachaMenus::HideLoadingPopup(std::function<void()> onHidden) {
    loadingVisible = false;
    trace.push_back("loading hidden");
    UI::LoadingPopupController::HideThen(popup, std::move(onHidden));
}

} // namespace Tamsel::Brovan::Game::Gacha
