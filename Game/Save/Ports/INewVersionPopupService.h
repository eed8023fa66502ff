#pragma once

#include "Platform/Async/Task.h"

namespace Tamsel::Brovan::Game {

// Tells the player that their save was made by an older game and a new game has begun (a root of version 0).
// The offline step shows it instead of the offline earnings; the game scene's UI binds its popup here.
class INewVersionPopupService {
public:
    virtual ~INewVersionPopupService() = default;
    // Completes when the popup has been closed.
    virtual Platform::Async::Task<> ShowNewVersionPopup() = 0;
};

} // namespace Tamsel::Brovan::Game
