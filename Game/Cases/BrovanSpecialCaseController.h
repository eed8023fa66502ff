#pragma once

#include "Game/Cases/BrovanCaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseControllerSpecial.h"

#include <string>

namespace Tamsel::Brovan::Game::Cases {

// A special (seasonal) case with its client.
class BrovanSpecialCaseController : public BrovanCaseController {
public:
    BrovanSpecialCaseController(std::unique_ptr<Brovan::Cases::CaseControllerSpecial> specialCase,
                                std::unique_ptr<ICaseClient> client);

    Brovan::Cases::CaseControllerSpecial& SpecialCase() const { return special; }
    bool CanGoToTrial() const override { return special.IsReadyForTrial(); }
    // The marker of the first trial on the case's progress bar; 0 for a case without clues.
    float MinProgressToTrial() const override;
    Brovan::Cases::eTRIAL_PHASE Phase() const { return Model().Phase; }
    // "portrait_special_case_" and the client's visual in two digits.
    std::string ClientIconName() const;
    void SetPhase(Brovan::Cases::eTRIAL_PHASE phase) { special.SetPhase(phase); }
    // While the case is in its first phase, a clue of the last.
    bool IsCaseElementLocked(const std::string& clueId) const;

private:
    Brovan::Cases::CaseControllerSpecial& special;
};

} // namespace Tamsel::Brovan::Game::Cases
