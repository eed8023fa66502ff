#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Game::Tasks {

// Initialises the analytics once per process (a later start-up completes the step at once). While the step
// lives, every return of the app from the background tells the analytics to resume.
class TaskInitAnalytics : public Core::Task {
public:
    Analytics::IAnalyticsProvider* _analytics = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;
    void OnInjected() override;

protected:
    void DoStart() override;
    void OnDestroy() override;

private:
    int pauseListener = 0;
};

} // namespace Tamsel::Game::Tasks
