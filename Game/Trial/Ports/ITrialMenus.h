#pragma once

#include "Platform/Async/Task.h"

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseController;
class CaseElementModel;
} // namespace Tamsel::Brovan::Cases
namespace Tamsel::Brovan::Trial {
class ITrialCreationData;
class ITrialPlayerSelection;
} // namespace Tamsel::Brovan::Trial

namespace Tamsel::Brovan::Game::Trial {

// The trial's menus.
class ITrialMenus {
public:
    virtual ~ITrialMenus() = default;
    // Filled (which sets the court characters up through the creation data), shown for 2 s and hidden;
    // completes then.
    virtual Platform::Async::Task<> ShowStartMenu(Brovan::Trial::ITrialCreationData& creationData) = 0;
    // The case's investigated clues against the prosecutor's clue (none for a pass); the chosen clue is marked
    // used by the lawyer before the selection hears of it.
    virtual void ShowArgumentMenu(Brovan::Cases::CaseController& trialCase,
                                  std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                                  Brovan::Trial::ITrialPlayerSelection& playerSelection, bool witness) = 0;
    // The verdict; on continue the court is left, the main menu shown and the trial ended.
    virtual void ShowEndMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) = 0;
};

} // namespace Tamsel::Brovan::Game::Trial
