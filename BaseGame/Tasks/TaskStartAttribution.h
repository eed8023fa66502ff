#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Analytics {
class AnalyticsController;
}

namespace Tamsel::Game::Tasks {

// Starts the install-attribution service through the analytics' attribution provider (once).
class TaskStartAttribution : public Core::Task {
public:
    Analytics::AnalyticsController* _analytics = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
