#pragma once

#include "Game/Gacha/Ports/IGachaLawyers.h"

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::LawyerToken {

// The spins' way to the firm's lawyers: prizes are hired into the lawyers' registry; a spin lawyer is found,
// confirmed and fired through the lawyers' menu adapter, which exchanges it with the server and removes it once
// confirmed.
class GachaLawyers : public Gacha::IGachaLawyers {
public:
    // The registry and the adapter are resolved when first used: they install after the spins.
    explicit GachaLawyers(Platform::DI::DiContainer& container) : container(container) {}

    void CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) override;
    std::optional<SpinLawyer> FindLawyerByExchangeId(const std::string& exchangeId) const override;
    void ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()> onReject,
                                    std::function<void()> onConfirm) override;
    void FireLawyer(const SpinLawyer& lawyer) override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::LawyerToken
