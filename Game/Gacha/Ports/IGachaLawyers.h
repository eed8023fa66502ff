#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"
#include "Platform/Engine/Log.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Gacha {

// What the spins reach of the firm's lawyers: the registry that hires the prizes and the lawyers' menu adapter
// that finds a spin lawyer and fires it.
class IGachaLawyers {
public:
    // A hired spin lawyer as the result menu sees it.
    struct SpinLawyer {
        std::string exchangeId;
        Brovan::LawyerAttributes::eRarity rarity = Brovan::LawyerAttributes::eRarity::COMMON;
        bool operator==(const SpinLawyer&) const = default;
    };

    virtual ~IGachaLawyers() = default;
    // One new lawyer hired per prize, in order, past the capacity too.
    virtual void CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                        const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) = 0;
    // The first hired lawyer with that exchange id; none for an empty id.
    virtual std::optional<SpinLawyer> FindLawyerByExchangeId(const std::string& exchangeId) const = 0;
    // The fire confirmation, showing the tokens firing returns; either action may be empty.
    virtual void ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()> onReject,
                                            std::function<void()> onConfirm) = 0;
    // Behind the loading popup, the lawyer is exchanged through the server and goes once it has confirmed.
    virtual void FireLawyer(const SpinLawyer& lawyer) = 0;
};

// Until the lawyers are bound: no lawyer is hired from a prize, so the result menu finds none and closes.
class NoGachaLawyers : public IGachaLawyers {
public:
    void CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity,
                                const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes) override {
        Platform::Engine::Log::Warning("#Gacha# no lawyers registry: " + std::to_string(prizes.size()) +
                                       " spin prizes hire nobody");
    }
    std::optional<SpinLawyer> FindLawyerByExchangeId(const std::string&) const override { return std::nullopt; }
    void ShowFireLawyerConfirmPopup(const SpinLawyer&, std::function<void()>, std::function<void()>) override {}
    void FireLawyer(const SpinLawyer&) override {}
};

} // namespace Tamsel::Brovan::Game::Gacha
