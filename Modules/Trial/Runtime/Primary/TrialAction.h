#pragma once

#include "Modules/Trial/Runtime/Primary/EActionType.h"

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}

namespace Tamsel::Brovan::Trial {

// What one side did in the turn under way; reused every turn.
class TrialAction {
public:
    void UseClue(std::shared_ptr<Cases::CaseElementModel> clue) {
        ActionType = EActionType::USE_CLUE;
        Clue = std::move(clue);
    }
    // Keeps the clue.
    void Pass() { ActionType = EActionType::PASS; }
    void Clear() {
        ActionType = EActionType::UNUSED;
        Clue = nullptr;
    }
    void Dispose() { Clear(); }

    EActionType ActionType = EActionType::UNUSED;
    std::shared_ptr<Cases::CaseElementModel> Clue;
};

} // namespace Tamsel::Brovan::Trial
