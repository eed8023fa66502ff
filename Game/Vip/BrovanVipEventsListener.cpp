/*
 * Turns the VIP service's events into calls on the UI, the sounds and the service itself. A cast
 * first drops VIPs of other kinds; a claim and a dismissal then share one path, which swaps the
 * VIP for a new one.
 */
#include "Game/Vip/BrovanVipEventsListener.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"
#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Tamsel::Brovan::Game::Vip {

void BrovanVipEventsListener::OnVipAvailable(Tamsel::Vip::VipController& vipController) {
    auto* vip = dynamic_cast<Brovan::Vip::BrovanVipController*>(&vipController);
    if (!vip) return;
    // The shared_ptr built below joins the service's ownership to the pointer already cast, so no
    // second owner count arises.
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>())
        // The menu shares the service's hold on the VIP, so that it can tell when the VIP has left.
        ui->ShowVipButton(
            std::shared_ptr<Brovan::Vip::BrovanVipController>(vipController.weak_from_this().lock(), vip));
    if (auto* sound = container.TryResolve<Tamsel::Core::Audio::ISoundService>()) sound->PlaySound(VIP_AVAILABLE_SOUND);
}

void BrovanVipEventsListener::OnVipClaimed(Tamsel::Vip::VipController& vipController) { Leave(vipController); }

void BrovanVipEventsListener::OnVipDismissed(Tamsel::Vip::VipController& vipController) { Leave(vipController); }

void BrovanVipEventsListener::Leave(Tamsel::Vip::VipController& vipController) {
    if (!dynamic_cast<Brovan::Vip::BrovanVipController*>(&vipController)) return;
    auto& service = container.Resolve<Brovan::Vip::BrovanVipService>();
    // The service's hold may be the last one, so vipController is not touched after this call.
    service.RemoveVip(vipController);
    service.CreateDefaultVip();
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>()) ui->HideVipButton();
}

} // namespace Tamsel::Brovan::Game::Vip
