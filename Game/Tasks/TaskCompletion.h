#pragma once

#include "Core/Game/Tasks/Task.h"

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Game::Tasks {

// A callback that completes the step when something it waits for calls back later (a menu closed, the main
// menu shown); nothing once the step has gone.
inline std::function<void()> CompleteLater(Core::Task& step) {
    return [&step, alive = std::weak_ptr<const void>(step.aliveHandle())] {
        if (!alive.expired()) step.Complete();
    };
}

} // namespace Tamsel::Brovan::Game::Tasks
