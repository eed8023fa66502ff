#pragma once

#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Platform/DI/IInjectable.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {
class LoadingPopupController;
}

namespace Tamsel::Brovan::Game::Purchases {

// The game UI's loading popup, when the scene has one: the callbacks run once its show or hide has played;
// without one they run at once.
class DefaultPurchasesMenus : public IPurchasesMenus, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer& container) override { this->container = &container; }
    void ShowLoadingPopup(std::function<void()> onShown) override;
    void HideLoadingPopup(std::function<void()> onHidden) override;

private:
    UI::LoadingPopupController* Popup() const;

    // The popup's controller is looked up when used: it is bound with the scene's UI, which may come later.
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::Purchases
