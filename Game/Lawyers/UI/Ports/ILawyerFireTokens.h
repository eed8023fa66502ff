#pragma once

#include <cstdint>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;

// The lawyer tokens that firing a spin lawyer gives back, as the fire confirmation shows them.
class ILawyerFireTokens {
public:
    virtual ~ILawyerFireTokens() = default;
    virtual std::int32_t GetTokensForFiringLawyer(const LawyerController& lawyer) const = 0;
};

// Until the spins' adapter answers: the configuration's "FireLawyerTokens" by the lower-case name of the lawyer's
// rarity, 0 for a rarity it does not name.
class ConfigLawyerFireTokens : public ILawyerFireTokens {
public:
    explicit ConfigLawyerFireTokens(const BrovanGameStaticModel* staticModel) : staticModel(staticModel) {}
    explicit ConfigLawyerFireTokens(Platform::DI::DiContainer& container);

    std::int32_t GetTokensForFiringLawyer(const LawyerController& lawyer) const override;

private:
    const BrovanGameStaticModel* staticModel;
};

} // namespace Tamsel::Brovan::Game::Lawyers
