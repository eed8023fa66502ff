/*
 * Acts as the result menu without drawing anything; the optional lawyer in shown is its whole
 * state. ShowMenu fills it, Decline passes it through the confirmation to FireLawyer, and the two
 * OnFire methods receive the exchange's outcome.
 */
#include "Game/Gacha/LawyerGachaMenuStandIn.h"

#include "Game/Gacha/GachaTexts.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/UI/IGenericPopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Gacha {

LawyerGachaMenuStandIn::LawyerGachaMenuStandIn(Platform::DI::DiContainer& container)
    : LawyerGachaMenuStandIn(container.Resolve<IGachaLawyers>(), container.Resolve<IGachaMenus>(),
                             container.Resolve<UI::IGenericPopupController>()) {}

void LawyerGachaMenuStandIn::ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) {
    shown = prize.exchangeId.empty() ? std::nullopt : lawyers.FindLawyerByExchangeId(prize.exchangeId);
    if (!shown)
        Platform::Engine::Log::Warning("#Gacha# no hired lawyer has the exchange id '" + prize.exchangeId + "'");
}

void LawyerGachaMenuStandIn::OnFireLawyerSuccess() { shown.reset(); }

// The error popup waits until the loading popup has gone; shown stays set, so the menu remains
// open.
void LawyerGachaMenuStandIn::OnFireLawyerError() {
    menus.HideLoadingPopup([this] { ShowErrorPopup(popup); });
}

void LawyerGachaMenuStandIn::Keep() { shown.reset(); }

void LawyerGachaMenuStandIn::Decline() {
    if (!shown) return;
    // Copied because shown may be reset before the player confirms.
    const IGachaLawyers::SpinLawyer lawyer = *shown;
    lawyers.ShowFireLawyerConfirmPopup(lawyer, nullptr, [this, lawyer] { lawyers.FireLawyer(lawyer); });
}

} // namespace Tamsel::Brovan::Game::Gacha
