#pragma once

namespace Tamsel::Brovan::Game::UI {

// What the sales menu tells its controller.
class ISalesMenuEventsListener {
public:
    virtual ~ISalesMenuEventsListener() = default;
    virtual void OnPurchaseSuccessful() = 0;
    virtual void OnCloseButtonClick() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
