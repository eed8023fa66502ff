#include "Core/Game/Notifications/PushMessagingController.h"

#include "Core/Game/Notifications/IPushMessagingService.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <string>

namespace Tamsel::Notifications {

void PushMessagingController::Inject(Platform::DI::DiContainer& container) {
    _service = container.TryResolve<IPushMessagingService>();
}

void PushMessagingController::Initialize(std::function<void()> next) {
    world().DontDestroyOnLoad(gameObject());
    if (!_service) {
        Platform::Engine::Log::Warning("#Push# No push service: push messaging stays off");
        if (next) next();
        return;
    }
    _service->CheckAndFixDependencies([next = std::move(next)](PushDependencyStatus status) {
        if (next) next();
        // The answer may come on another thread: the line is written on the main thread.
        Platform::Async::MainThreadDispatcher::Run([status] {
            if (status == PushDependencyStatus::Available)
                Platform::Engine::Log::Info("#Push# The push service is available");
            else
                Platform::Engine::Log::Warning("#Push# Could not resolve all push dependencies: " +
                                               std::string(Notifications::ToString(status)));
        });
    });
}

} // namespace Tamsel::Notifications
