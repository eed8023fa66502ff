#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"

namespace Tamsel::Brovan::Game::Testing {

// A tutorial runs while `running` is set; none ever starts.
struct RecordingTutorialsHelper : RecordedLifeCycle<Tutorial::DefaultBrovanTutorialsHelper> {
    using RecordedLifeCycle::RecordedLifeCycle;
    bool IsAnyTutorialRunning() const override { return running; }
    void Enable() override { Record("Enable"); }
    void Disable() override { Record("Disable"); }
    void TryStartAnyTutorial() override { Record("TryStartAnyTutorial"); }
    bool running = false;
};

} // namespace Tamsel::Brovan::Game::Testing
