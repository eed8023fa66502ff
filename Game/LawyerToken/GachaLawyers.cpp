/*
 * Carries requests about spin lawyers from the gacha side to the lawyers' registry and menu
 * adapter. The gacha side holds only an exchange id and a rarity, so finding, confirming and
 * firing each look the controller up again by that id, and no controller pointer is kept between
 * calls.
 */
#include "Game/LawyerToken/GachaLawyers.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::LawyerToken {

void GachaLawyers::CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                          const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) {
    std::vector<Lawyers::LawyerGachaPrize> hired;
    hired.reserve(prizes.size());
    // Each prize is reduced to the two strings the registry takes, in the order of the spin.
    for (const auto& prize : prizes) hired.push_back({prize.DraftPrefix(), prize.exchangeId});
    container.Resolve<Lawyers::LawyersSystem>().CreateLawyersFromGacha(rarity, hired);
}

std::optional<Gacha::IGachaLawyers::SpinLawyer> GachaLawyers::FindLawyerByExchangeId(
    const std::string& exchangeId) const {
    const Lawyers::LawyerController* lawyer =
        container.Resolve<Lawyers::UILawyerAdapter>().FindLawyerByExchangeId(exchangeId);
    if (!lawyer) return std::nullopt;
    // The model stores its rarity as a plain number, so it is cast back to the enum here.
    return SpinLawyer{exchangeId, static_cast<Brovan::LawyerAttributes::eRarity>(lawyer->Lawyer()->rarity)};
}

void GachaLawyers::ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()> onReject,
                                              std::function<void()> onConfirm) {
    auto& adapter = container.Resolve<Lawyers::UILawyerAdapter>();
    // The lawyer may have left since the caller found it; then no popup opens and neither callback
    // is run from here.
    if (const Lawyers::LawyerController* found = adapter.FindLawyerByExchangeId(lawyer.exchangeId))
        adapter.ShowFireLawyerConfirmPopup(*found, std::move(onReject), std::move(onConfirm));
    else
        Platform::Engine::Log::Warning("#Gacha# no lawyer " + lawyer.exchangeId + " to confirm firing");
}

void GachaLawyers::FireLawyer(const SpinLawyer& lawyer) {
    auto& adapter = container.Resolve<Lawyers::UILawyerAdapter>();
    if (Lawyers::LawyerController* found = adapter.FindLawyerByExchangeId(lawyer.exchangeId))
        adapter.FireLawyer(*found);
    else
        Platform::Engine::Log::Warning("#Gacha# no lawyer " + lawyer.exchangeId + " to fire");
}

} // namespace Tamsel::Brovan::Game::LawyerToken
