#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/PopupListeners.h"

namespace Tamsel::Brovan::Game::UI {

// Shows and hides the loading popup; callers chain their continuation to the returned sequences.
class LoadingPopupController : public MenuController<LoadingPopup>, public ILoadingPopupEventsListener {};

} // namespace Tamsel::Brovan::Game::UI
