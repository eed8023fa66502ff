#pragma once

#include <functional>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class LoadingPopupController;
}

namespace Tamsel::Brovan::Game::Lawyers {

// What the lawyers' events change in the menus.
class ILawyersMenus {
public:
    virtual ~ILawyersMenus() = default;
    // The draft menu rebuilds its widgets and parent data.
    virtual void RefreshDraftMenu() = 0;
    // Hides the lawyer info popup when it is shown.
    virtual void TryHideLawyerInfoPopup() = 0;
    // The header shows every currency again.
    virtual void RefreshAllCurrencies() = 0;
    // Hides the loading popup; onHidden runs once its hide animation has completed.
    virtual void HideLoadingPopup(std::function<void()> onHidden) = 0;
};

// Until the menus are built: nothing is shown but the game UI's loading popup, which hides (at once without
// the game's UI).
class NoLawyersMenus : public ILawyersMenus {
public:
    NoLawyersMenus() = default;
    explicit NoLawyersMenus(Platform::DI::DiContainer& container);

    void RefreshDraftMenu() override {}
    void TryHideLawyerInfoPopup() override {}
    void RefreshAllCurrencies() override {}
    void HideLoadingPopup(std::function<void()> onHidden) override;

private:
    UI::LoadingPopupController* loadingPopup = nullptr;
};

} // namespace Tamsel::Brovan::Game::Lawyers
