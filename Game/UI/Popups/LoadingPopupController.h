#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/PopupListeners.h"

#include <functional>

namespace Tamsel::Brovan::Game::UI {

// Shows and hides the loading popup; callers chain their continuation to the returned sequences.
class LoadingPopupController : public MenuController<LoadingPopup>, public ILoadingPopupEventsListener {
public:
    // The show or the hide, then `done` once it has played; `done` at once without a popup (a scene without
    // the game's UI). `done` may be empty.
    static void ShowThen(LoadingPopupController* popup, std::function<void()> done);
    static void HideThen(LoadingPopupController* popup, std::function<void()> done);
};

} // namespace Tamsel::Brovan::Game::UI
