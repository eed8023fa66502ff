#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Analytics {
class AttributionAnalyticsProvider;
}

namespace Tamsel::Game::Tasks {

// Initialises the install-attribution service, unless it is already.
class TaskInitializeAttribution : public Core::Task {
public:
    Analytics::AttributionAnalyticsProvider* _attribution = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Game::Tasks
