#pragma once

#include "Game/Tutorial/IBrovanTutorialsHelper.h"

namespace Tamsel::Brovan::Game::Tutorial {

// Stand-in until the tutorials land: none ever runs.
class DefaultBrovanTutorialsHelper : public IBrovanTutorialsHelper {
public:
    void Initialize() override {}
    void Dispose() override {}
    bool IsAnyTutorialRunning() const override { return false; }
    void Enable() override {}
    void TryStartAnyTutorial() override {}
};

} // namespace Tamsel::Brovan::Game::Tutorial
