#include "Core/Game/Kernel/TaskEnterInitialScene.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitWhile.h"

namespace Tamsel::Core {

void TaskEnterInitialScene::DoStart() { Platform::Routines::StartRoutine(*this, Run()); }

Platform::Routines::Routine TaskEnterInitialScene::Run() {
    Kernel* kernel = _kernel;
    SceneModel* scene = kernel->settings ? kernel->settings->GetSceneById(kernel->settings->initialSceneId) : nullptr;
    // Awaited by name: g++ 12 destroys a co_await operand twice, and these own their conditions.
    // Only a scene still loading holds the change up: one whose enter steps wait (for a server call the
    // restart stopped) never ends by itself, and the change to the initial scene takes its place.
    Platform::Routines::WaitWhile noChangeRunning([kernel] { return kernel->enterMainSceneLocked; });
    co_await noChangeRunning;
    kernel->EnterScene(scene, nullptr);
    Platform::Routines::WaitWhile changeEnded([kernel] { return kernel->changingMainScene; });
    co_await changeEnded;
    Complete();
}

} // namespace Tamsel::Core
