#pragma once

#include "Platform/Async/Task.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"

namespace Tamsel::Brovan::Trial {

// The court scene's root component, under which the court's zone views sit. Stand-in until the court
// staging lands: it has no camera to set up.
class CourtView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::DiContainer&) override {}
    // Sets the camera up for the court; completes when done.
    virtual Platform::Async::Task<> SetUpCamera() { return Platform::Async::Task<>::Completed(); }
};

} // namespace Tamsel::Brovan::Trial
