#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/PopupListeners.h"

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Game::UI {

// Shows and hides the loading popup; callers chain their continuation to the returned sequences.
class LoadingPopupController : public MenuController<LoadingPopup>, public ILoadingPopupEventsListener {
public:
    // The show or the hide, then `done` once it has played; `done` at once without a popup (a scene without
    // the game's UI). `done` may be empty.
    static void ShowThen(LoadingPopupController* popup, std::function<void()> done);
    // A hide asked while the show is under way or still to play waits for it; one asked while a hide plays, or
    // of a popup not shown, runs `done` once the popup is hidden.
    static void HideThen(LoadingPopupController* popup, std::function<void()> done);

    // Neither shown nor showing nor hiding.
    bool Idle() const;
    // Expires with this controller.
    std::weak_ptr<bool> Handle() const { return alive; }
};

} // namespace Tamsel::Brovan::Game::UI
