/*
 * Lets the game run its tutorial hooks without any tutorial behind them: queries and start
 * requests are answered with false, and the arguments are ignored. Enable and Disable change the
 * one flag, which none of the answers depend on.
 */
#pragma once

#include "Game/Tutorial/IBrovanTutorialsHelper.h"

namespace Tamsel::Brovan::Game::Tutorial {

// Stand-in until the tutorials land: none ever runs, and no lock is on; it keeps whether tutorials may start.
class DefaultBrovanTutorialsHelper : public IBrovanTutorialsHelper {
public:
    // Leaves the flag alone; its initial false already gives the disabled start that the interface
    // asks for.
    void Initialize() override {}
    void Dispose() override {}
    bool IsAnyTutorialRunning() const override { return false; }
    bool IsLockedByTutorial(eTutorialLock) const override { return false; }
    void Enable() override { enabled = true; }
    void Disable() override { enabled = false; }
    void TryStartAnyTutorial() override {}
    // False tells the caller that no tutorial started, and it stays so after Enable.
    bool TryStartTutorialAfterMenuOpens(const std::string&) override { return false; }
    bool TryStartTutorialAfterMenuCloses() override { return false; }
    bool TryStartBuildRelatedTutorial(const Tamsel::Zones::ZoneController&) override { return false; }
    bool TryStartTutorialAfterTrialEnds() override { return false; }
    bool TryStartProcedureStartTutorial() override { return false; }
    bool TryStartProcedureFinishTutorial() override { return false; }
    bool TryStartCurrencyRelatedTutorials() override { return false; }
    bool TryStartTutorial(eBrovanTutorial) override { return false; }

    // Public, so the last Enable or Disable can be read directly from this class.
    bool enabled = false;
};

} // namespace Tamsel::Brovan::Game::Tutorial
