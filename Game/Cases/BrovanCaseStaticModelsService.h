/*
 * Adapts the game data to the cases module's port for case rows, so callers need not know where
 * the rows are stored.
 */
#pragma once

#include "Modules/Cases/Runtime/Secondary/ICaseStaticModelsService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Cases {

// The case rows of the game data, for the case system.
class BrovanCaseStaticModelsService : public Brovan::Cases::ICaseStaticModelsService {
public:
    explicit BrovanCaseStaticModelsService(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit BrovanCaseStaticModelsService(Platform::DI::DiContainer& container);

    std::shared_ptr<const Brovan::Cases::CaseStaticModel> GetCaseStaticModel(const std::string& id) const override;

private:
    // Held by reference, so the game data must outlive this service.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game::Cases
