/*
 * Answers which soft currencies exist and what they start with, by scanning the game data's
 * resource rows on each call.
 */
#pragma once

#include "Modules/Currency/Runtime/Secondary/IResourceStaticModelService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
}

namespace Tamsel::Brovan::Game::Currency {

// The soft currencies from the game data's resource rows.
class BrovanResourceStaticModelService : public Brovan::Currency::IResourceStaticModelService {
public:
    explicit BrovanResourceStaticModelService(const Core::Game::Base::Model::IGameStaticModel& staticModel)
        : staticModel(staticModel) {}
    explicit BrovanResourceStaticModelService(Platform::DI::DiContainer& container);

    // Keeps row order and skips null, premium and non-primary rows.
    std::vector<std::string> GetResourceTypes() const override;
    // Takes the first row with this id, or 0 without one.
    double GetInitialAmount(const std::string& currencyType) const override;

private:
    // Not owned; must outlive the service.
    const Core::Game::Base::Model::IGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Currency
