/*
 * Looks up the loading popup once, on construction from a container, and leaves hiding it and
 * running onHidden to HideThen, even when none was found.
 */
#include "Game/Lawyers/Ports/ILawyersMenus.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::Lawyers {

NoLawyersMenus::NoLawyersMenus(Platform::DI::DiContainer& container)
    : loadingPopup(container.TryResolve<UI::LoadingPopupController>()) {}

void NoLawyersMenus::HideLoadingPopup(std::function<void()> onHidden) {
    UI::LoadingPopupController::HideThen(loadingPopup, std::move(onHidden));
}

} // namespace Tamsel::Brovan::Game::Lawyers
