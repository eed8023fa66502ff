#pragma once

#include "Game/UI/Popups/IFinishWaitPopupDataService.h"

#include <functional>
#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// What every finish-wait data service does alike: the popup hides once the wait is over, and the way to the
// builders' shop opens once the popup has hidden.
class FinishWaitPopupDataService : public IFinishWaitPopupDataService {
public:
    explicit FinishWaitPopupDataService(Platform::DI::DiContainer& container) : container(container) {}

    void OnWaitTimeFinished() override { HidePopup({}); }
    void OnGoToBuildersShopButtonClicked() override;

    // Only while the finish-wait popup is visible and not hiding already: hides it, and calls onHidden once it
    // has hidden.
    void HidePopup(std::function<void()> onHidden);

protected:
    // The popup's hide, for an answer that may come after the scene went (it then finds nothing to hide).
    std::function<void()> HidePopupWhileAlive();

    Platform::DI::DiContainer& container;

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tamsel::Brovan::Game::UI
