#pragma once

#include "Game/Save/Ports/INewVersionPopupService.h"

namespace Tamsel::Brovan::Game {

// Stand-in until the popup lands: nothing to show, done at once.
class DefaultNewVersionPopupService : public INewVersionPopupService {
public:
    Platform::Async::Task<> ShowNewVersionPopup() override { return Platform::Async::Task<>::Completed(); }
};

} // namespace Tamsel::Brovan::Game
