#pragma once

#include <cstdint>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::Gacha {
class UIGachaSpinAdapter;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;

// The lawyer tokens that firing a spin lawyer gives back, as the fire confirmation shows them.
class ILawyerFireTokens {
public:
    virtual ~ILawyerFireTokens() = default;
    virtual std::int32_t GetTokensForFiringLawyer(const LawyerController& lawyer) const = 0;
};

// The spins' own figure: the configuration's "FireLawyerTokens" by the lower-case name of the lawyer's rarity.
class GachaLawyerFireTokens : public ILawyerFireTokens {
public:
    explicit GachaLawyerFireTokens(const Gacha::UIGachaSpinAdapter& spins) : spins(spins) {}
    explicit GachaLawyerFireTokens(Platform::DI::DiContainer& container);

    std::int32_t GetTokensForFiringLawyer(const LawyerController& lawyer) const override;

private:
    const Gacha::UIGachaSpinAdapter& spins;
};

} // namespace Tamsel::Brovan::Game::Lawyers
