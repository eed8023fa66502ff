#pragma once

#include "Modules/Cases/Runtime/Primary/CaseController.h"

namespace Tamsel::Brovan::Cases {

// A special (seasonal) case: its clues are investigated in order, each only in its own phase, and it goes to
// trial when the clues of its phase are investigated.
class CaseControllerSpecial : public CaseController {
public:
    void Initialize(std::unique_ptr<CaseModel> model) override;
    // The first clue not investigated, unless it belongs to the other phase (null, logged).
    std::shared_ptr<CaseElementModel> Investigate() override;
    using CaseController::Investigate;

    // Not once completed; in the first phase at exactly the first phase's clues investigated, in the last at
    // every clue investigated.
    bool IsReadyForTrial() const;
};

} // namespace Tamsel::Brovan::Cases
