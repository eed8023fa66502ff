#pragma once

#include <functional>

namespace Tamsel::Brovan::Game::Purchases {

// The loading popup every purchase waits behind.
class IPurchasesMenus {
public:
    virtual ~IPurchasesMenus() = default;
    // onShown once the popup's opening animation has completed.
    virtual void ShowLoadingPopup(std::function<void()> onShown) = 0;
    // onHidden once the popup's closing animation has completed.
    virtual void HideLoadingPopup(std::function<void()> onHidden) = 0;
};

} // namespace Tamsel::Brovan::Game::Purchases
