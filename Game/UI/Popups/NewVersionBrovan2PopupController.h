#pragma once

#include "Game/Save/Ports/INewVersionPopupService.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Game/UI/Popups/PopupListeners.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <optional>

namespace Tamsel::Brovan::Game::UI {

// Shows the new-version popup; its continue button hides it. As the offline step's popup, it is done once
// the popup has hidden, however it was closed.
class NewVersionBrovan2PopupController : public MenuController<NewVersionBrovan2Popup>,
                                         public INewVersionBrovan2PopupEventListener,
                                         public INewVersionPopupService {
public:
    void OnContinueButtonClicked() override { HideMenu(); }
    // Shown again while it waits, the one popup and its one close.
    Platform::Async::Task<> ShowNewVersionPopup() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    void StopWaiting();

    std::optional<Platform::Async::TaskCompletionSource<>> closed;
    int hideListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
