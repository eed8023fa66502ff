#pragma once

#include "Game/Gacha/Ports/IGachaLawyers.h"

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::LawyerToken {

// The spins' way to the firm's lawyers: prizes are hired into the lawyers' registry and a spin lawyer is found
// there by its exchange id. Until the lawyers' menu adapter lands, the fire confirmation is recorded and
// confirmed at once, and firing shows the spins' loading popup and then fires through the registry, which
// exchanges the lawyer with the server and removes it once confirmed.
class GachaLawyers : public Gacha::IGachaLawyers {
public:
    // A fire confirmation as it would have been shown.
    struct Confirmation {
        std::string exchangeId;
        int tokens = 0;
        bool operator==(const Confirmation&) const = default;
    };

    // The registry and the menus are resolved when first used: the registry installs after the spins.
    explicit GachaLawyers(Platform::DI::DiContainer& container) : container(container) {}

    void CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) override;
    std::optional<SpinLawyer> FindLawyerByExchangeId(const std::string& exchangeId) const override;
    void ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()> onReject,
                                    std::function<void()> onConfirm) override;
    void FireLawyer(const SpinLawyer& lawyer) override;

    const std::vector<Confirmation>& Confirmations() const { return confirmations; }

private:
    Platform::DI::DiContainer& container;
    std::vector<Confirmation> confirmations;
};

} // namespace Tamsel::Brovan::Game::LawyerToken
