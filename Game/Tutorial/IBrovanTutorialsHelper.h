#pragma once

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
    // Allows tutorials to start.
    virtual void Enable() = 0;
    // Tries to start the first tutorial whose conditions hold.
    virtual void TryStartAnyTutorial() = 0;
};

} // namespace Tamsel::Brovan::Game::Tutorial
