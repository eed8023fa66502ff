/*
 * Feeds the investigation module with rows from the game's static model, which it reads on each
 * call and does not cache.
 */
#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Investigation {

// The game data's "investigations" sheet, in its order.
class InvestigationStaticModelService : public Brovan::Investigation::IInvestigationStaticModelService {
public:
    explicit InvestigationStaticModelService(const BrovanGameStaticModel& staticModel) : staticModel(staticModel) {}
    explicit InvestigationStaticModelService(Platform::DI::DiContainer& container);

    std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> GetStaticModels()
        const override;

private:
    // Not owned: the model must outlive this service. Lists already handed out do not depend on
    // it, since they share their rows.
    const BrovanGameStaticModel& staticModel;
};

} // namespace Tamsel::Brovan::Game::Investigation
