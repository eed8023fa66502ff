#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::Improvements {

// What a prize claim shows: the loading popup it waits behind and the header's prestige.
class IImprovementsMenus {
public:
    virtual ~IImprovementsMenus() = default;
    // onShown once the popup's opening animation has completed.
    virtual void ShowLoadingPopup(std::function<void()> onShown) = 0;
    // onHidden once the popup's closing animation has completed.
    virtual void HideLoadingPopup(std::function<void()> onHidden) = 0;
    virtual void RefreshHeaderPrestige() = 0;
};

} // namespace Tamsel::Brovan::Game::Improvements
