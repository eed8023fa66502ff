#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Composition {

// STAND-IN of a start-up step not built yet (the sign-in and the login): completes as soon as it starts.
// Registered under the step's name only while no module registers the real step.
template <int Tag>
class StandInStep : public Core::Task {
protected:
    void DoStart() override { Complete(); }
};

} // namespace Tamsel::Brovan::Game::Composition
