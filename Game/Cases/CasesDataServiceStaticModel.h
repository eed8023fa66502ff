/*
 * Joins case and clue lookups in one port over the game data: a caller can ask whether an id
 * exists, or take a shared, read-only row.
 */
#pragma once

#include "Modules/Cases/Runtime/Secondary/ICasesStaticDataService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameStaticModel;
}

namespace Tamsel::Brovan::Game::Cases {

// The case and clue rows of the game data.
class CasesDataServiceStaticModel : public Brovan::Cases::ICasesStaticDataService {
public:
    explicit CasesDataServiceStaticModel(const BrovanGameStaticModel& gameData) : gameData(gameData) {}
    explicit CasesDataServiceStaticModel(Platform::DI::DiContainer& container);

    bool ExistsCase(const std::string& id) const override;
    bool ExistsClue(const std::string& id) const override;
    std::shared_ptr<const Brovan::Cases::CaseStaticModel> GetCaseStaticModel(const std::string& id) const override;
    std::shared_ptr<const Brovan::Cases::CaseElementStaticModel> GetCaseElementStaticModel(
        const std::string& id) const override;

private:
    // Only a reference is kept, so the game data has to live longer than this object.
    const BrovanGameStaticModel& gameData;
};

} // namespace Tamsel::Brovan::Game::Cases
