#include "Game/LawyerToken/GachaLawyers.h"

#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::LawyerToken {

namespace {

Lawyers::LawyerController* FindSpinLawyer(const Lawyers::LawyersSystem& lawyers, const std::string& exchangeId) {
    if (exchangeId.empty()) return nullptr;
    return lawyers.FindFirst([&exchangeId](const Lawyers::LawyerController& lawyer) {
        const Lawyers::LawyerModel* model = lawyer.Lawyer();
        return model && model->exchangeId == exchangeId;
    });
}

} // namespace

void GachaLawyers::CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                          const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) {
    std::vector<Lawyers::LawyerGachaPrize> hired;
    hired.reserve(prizes.size());
    for (const auto& prize : prizes) hired.push_back({prize.DraftPrefix(), prize.exchangeId});
    container.Resolve<Lawyers::LawyersSystem>().CreateLawyersFromGacha(rarity, hired);
}

std::optional<Gacha::IGachaLawyers::SpinLawyer> GachaLawyers::FindLawyerByExchangeId(
    const std::string& exchangeId) const {
    const Lawyers::LawyerController* lawyer = FindSpinLawyer(container.Resolve<Lawyers::LawyersSystem>(), exchangeId);
    if (!lawyer) return std::nullopt;
    return SpinLawyer{exchangeId, static_cast<Brovan::LawyerAttributes::eRarity>(lawyer->Lawyer()->rarity)};
}

void GachaLawyers::ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()>,
                                              std::function<void()> onConfirm) {
    confirmations.push_back(
        {lawyer.exchangeId, container.Resolve<Gacha::UIGachaSpinAdapter>().GetTokensForFiringLawyer(lawyer.rarity)});
    if (onConfirm) onConfirm();
}

void GachaLawyers::FireLawyer(const SpinLawyer& lawyer) {
    container.Resolve<Gacha::IGachaMenus>().ShowLoadingPopup([this, exchangeId = lawyer.exchangeId] {
        auto& lawyers = container.Resolve<Lawyers::LawyersSystem>();
        // Found again: the lawyer may have gone while the popup was showing.
        Lawyers::LawyerController* fired = FindSpinLawyer(lawyers, exchangeId);
        if (!fired) {
            Platform::Engine::Log::Warning("#Gacha# no lawyer " + exchangeId + " to fire");
            container.Resolve<Gacha::IGachaMenus>().HideLoadingPopup(nullptr);
            return;
        }
        lawyers.FireLawyer(*fired);
    });
}

} // namespace Tamsel::Brovan::Game::LawyerToken
