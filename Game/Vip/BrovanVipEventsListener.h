#pragma once

#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Vip {

// Connects the game's VIPs to the UI: one that comes is handed to the VIP menu, its button shown and the
// notification heard; one that is claimed or sent away leaves play, a new one is scheduled and the button
// hidden. VIPs of another kind are left alone. The VIP service, the UI and the sounds are looked up as each event
// comes: the service makes this listener's VIPs, so it cannot be asked for while this one is made.
class BrovanVipEventsListener : public Tamsel::Vip::IVipEventsListener {
public:
    static constexpr const char* VIP_AVAILABLE_SOUND = "ui_notification";

    explicit BrovanVipEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnVipAvailable(Tamsel::Vip::VipController& vipController) override;
    void OnVipClaimed(Tamsel::Vip::VipController& vipController) override;
    void OnVipDismissed(Tamsel::Vip::VipController& vipController) override;

private:
    void Leave(Tamsel::Vip::VipController& vipController);

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Vip
