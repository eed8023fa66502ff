#pragma once

#include "Game/UI/IBrovanMenuStack.h"

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the menus land: every menu closes as soon as it is shown, so the stack stays empty.
class DefaultBrovanMenuStack : public IBrovanMenuStack {
public:
    bool IsMenuStackEmpty() const override { return true; }
    void NotifyTopMenuImproveLevelUp() override {}
};

} // namespace Tamsel::Brovan::Game::UI
