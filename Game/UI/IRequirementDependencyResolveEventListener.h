#pragma once

namespace Tamsel::Brovan::Game::UI {

// A menu that refreshes itself when a requirement may have been met: an investigation or a zone's build
// finished. Told on every menu of the stack that implements it, top first.
class IRequirementDependencyResolveEventListener {
public:
    virtual ~IRequirementDependencyResolveEventListener() = default;
    virtual void OnRequirementFinish() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
