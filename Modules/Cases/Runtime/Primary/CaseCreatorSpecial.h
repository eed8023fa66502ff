#pragma once

#include "Modules/Cases/Runtime/Secondary/ICaseCreator.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Cases {

class ICasesStaticDataService;

// Fills a special case with a clue per id of its row, the clues after the first phase's in the last phase, and
// gives the prosecutor the same clues. A row naming a clue without a row, or with fewer distinct clues than
// the first phase's and the last trial's four, makes no case.
class CaseCreatorSpecial : public ICaseCreator {
public:
    // The clues the last trial plays after the first phase's.
    static constexpr int LAST_TRIAL_CLUES = 4;

    void Inject(Platform::DI::DiContainer& container);

    eERROR_CODES CreateNewCase(CaseModel& model) override;

private:
    const ICasesStaticDataService* staticData = nullptr;
};

} // namespace Tamsel::Brovan::Cases
