#include "BaseGame/Tasks/TaskInitializePushServices.h"

#include "Core/Game/Notifications/PushMessagingController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/RoutineScheduler.h"

namespace Tamsel::Game::Tasks {

void TaskInitializePushServices::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    pushMessagingController = container.TryResolve<Notifications::PushMessagingController>();
}

void TaskInitializePushServices::DoStart() {
    run.Begin();
    if (!pushMessagingController) {
        Platform::Engine::Log::Warning("#Tasks# " + ToString() + " has no push-messaging controller");
        Complete();
        return;
    }
    // The world's routine scheduler pumps the main thread's queue each frame: make sure there is one.
    Platform::Routines::RoutineScheduler::Of(world());
    // The controller answers on the main thread, whichever thread the push service answers it on.
    pushMessagingController->Initialize(run.Bind<>(*this, [this] { Complete(); }));
}

} // namespace Tamsel::Game::Tasks
