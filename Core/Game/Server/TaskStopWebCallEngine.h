#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

class IWebCallEngine;

// The framework step that stops the call engine (dropping every queued and in-flight call without callbacks)
// and completes; restart step graphs use it.
class TaskStopWebCallEngine : public Task {
public:
    IWebCallEngine* _webEngine = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Core
