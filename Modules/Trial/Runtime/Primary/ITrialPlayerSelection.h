#pragma once

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}

namespace Tamsel::Brovan::Trial {

// Where the player's answer goes; either call ends the player's choice.
class ITrialPlayerSelection {
public:
    virtual ~ITrialPlayerSelection() = default;
    // A null clue counts as a pass.
    virtual void SelectClue(std::shared_ptr<Cases::CaseElementModel> clue) = 0;
    virtual void SelectPass() = 0;
};

} // namespace Tamsel::Brovan::Trial
