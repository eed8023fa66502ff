#pragma once

#include "Game/Tutorial/eBrovanTutorial.h"
#include "Game/Tutorial/eTutorialLock.h"

#include <string>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Game::Tutorial {

// The one entry through which the game asks for tutorials to start and asks whether one runs.
class IBrovanTutorialsHelper {
public:
    virtual ~IBrovanTutorialsHelper() = default;
    // Once: marks itself initialised, with tutorials disabled.
    virtual void Initialize() = 0;
    // Disables every tutorial lock.
    virtual void Dispose() = 0;
    // Whether the tutorials service runs one.
    virtual bool IsAnyTutorialRunning() const = 0;
    // Whether that lock is on.
    virtual bool IsLockedByTutorial(eTutorialLock lock) const = 0;
    // Allows tutorials to start.
    virtual void Enable() = 0;
    // Forbids tutorials to start until Enable.
    virtual void Disable() = 0;
    // Tries to start the first tutorial whose conditions hold.
    virtual void TryStartAnyTutorial() = 0;

    // The start hooks: each tries its tutorials in order and says whether one started; none starts while
    // another runs. menuName is the menu's scene object name.
    virtual bool TryStartTutorialAfterMenuOpens(const std::string& menuName) = 0;
    virtual bool TryStartTutorialAfterMenuCloses() = 0;
    virtual bool TryStartBuildRelatedTutorial(const Tamsel::Zones::ZoneController& zone) = 0;
    virtual bool TryStartTutorialAfterTrialEnds() = 0;
    virtual bool TryStartProcedureStartTutorial() = 0;
    virtual bool TryStartProcedureFinishTutorial() = 0;
    virtual bool TryStartCurrencyRelatedTutorials() = 0;
    // That tutorial only.
    virtual bool TryStartTutorial(eBrovanTutorial tutorial) = 0;
};

} // namespace Tamsel::Brovan::Game::Tutorial
