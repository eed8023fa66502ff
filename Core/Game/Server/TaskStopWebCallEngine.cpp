/*
 * Stops the call engine resolved at injection and completes within the same DoStart; with no
 * engine set it just completes.
 */
#include "Core/Game/Server/TaskStopWebCallEngine.h"

#include "Core/Game/Server/IWebCallEngine.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void TaskStopWebCallEngine::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _webEngine = &container.Resolve<IWebCallEngine>();
}

void TaskStopWebCallEngine::DoStart() {
    if (_webEngine) _webEngine->Stop();
    Complete();
}

} // namespace Tamsel::Core
