#pragma once

#include "Game/UI/IBrovanMenu.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the build menu lands: while open on the stack it counts the requirement refreshes it hears.
class DefaultBuildMenu : public IBrovanMenu, public IRequirementDependencyResolveEventListener {
public:
    void OnRequirementFinish() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
