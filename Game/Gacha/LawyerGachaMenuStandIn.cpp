#include "Game/Gacha/LawyerGachaMenuController.h"

#include "Game/Gacha/GachaTexts.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/UI/IGenericPopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Gacha {

LawyerGachaMenuController::LawyerGachaMenuController(Platform::DI::DiContainer& container)
    : LawyerGachaMenuController(container.Resolve<IGachaLawyers>(), container.Resolve<IGachaMenus>(),
                                container.Resolve<UI::IGenericPopupController>()) {}

void LawyerGachaMenuController::ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) {
    shown = prize.exchangeId.empty() ? std::nullopt : lawyers.FindLawyerByExchangeId(prize.exchangeId);
    if (!shown)
        Platform::Engine::Log::Warning("#Gacha# no hired lawyer has the exchange id '" + prize.exchangeId + "'");
}

void LawyerGachaMenuController::OnFireLawyerSuccess() { shown.reset(); }

void LawyerGachaMenuController::OnFireLawyerError() {
    menus.HideLoadingPopup([this] { ShowErrorPopup(popup); });
}

void LawyerGachaMenuController::Keep() { shown.reset(); }

void LawyerGachaMenuController::Decline() {
    if (!shown) return;
    const IGachaLawyers::SpinLawyer lawyer = *shown;
    lawyers.ShowFireLawyerConfirmPopup(lawyer, nullptr, [this, lawyer] { lawyers.FireLawyer(lawyer); });
}

} // namespace Tamsel::Brovan::Game::Gacha
