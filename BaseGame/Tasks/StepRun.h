#pragma once

#include "Platform/Engine/Component.h"

#include <functional>
#include <memory>
#include <utility>

namespace Tamsel::Game::Tasks {

// The current run of a step that waits for answers from elsewhere (a service's callback, a popup's button):
// an answer bound to an earlier run, or arriving after the step is gone, is dropped. Main thread only.
class StepRun {
public:
    // A new run; answers bound before it are stale.
    void Begin() { ++serial; }
    // The run is over (the step stopped); its answers are stale.
    void End() { ++serial; }

    // `work` wrapped so that it runs only while `step` lives and this run is current.
    template <class... Args, class F>
    std::function<void(Args...)> Bind(const Platform::Engine::Component& step, F work) {
        return [alive = step.aliveHandle(), self = this, run = serial, work = std::move(work)](Args... args) {
            if (alive.expired() || self->serial != run) return;
            work(std::forward<Args>(args)...);
        };
    }

private:
    int serial = 0;
};

} // namespace Tamsel::Game::Tasks
