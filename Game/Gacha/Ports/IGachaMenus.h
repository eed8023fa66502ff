#pragma once

#include "Platform/Common/RecentRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class LoadingPopupController;
}

namespace Tamsel::Brovan::Game::Gacha {

// What the spins show of the UI beside the generic popup: the loading popup that covers a server call, and the
// header's currencies.
class IGachaMenus {
public:
    virtual ~IGachaMenus() = default;
    // onShown once the popup's show animation has completed.
    virtual void ShowLoadingPopup(std::function<void()> onShown) = 0;
    // onHidden once its hide animation has completed.
    virtual void HideLoadingPopup(std::function<void()> onHidden) = 0;
    // The header draws its money, gems and lawyer tokens again.
    virtual void RefreshAllCurrencies() = 0;
};

// Until the menus land: the game UI's loading popup (every animation completes at once without one), and what
// was shown is kept in order ("loading shown", "loading hidden", "currencies").
class RecordingGachaMenus : public IGachaMenus {
public:
    RecordingGachaMenus() = default;
    explicit RecordingGachaMenus(Platform::DI::DiContainer& container);

    void ShowLoadingPopup(std::function<void()> onShown) override;
    void HideLoadingPopup(std::function<void()> onHidden) override;
    void RefreshAllCurrencies() override { trace.push_back("currencies"); }

    bool loadingVisible = false;
    Platform::RecentRecord<std::string> trace;

private:
    UI::LoadingPopupController* popup = nullptr;
};

} // namespace Tamsel::Brovan::Game::Gacha
