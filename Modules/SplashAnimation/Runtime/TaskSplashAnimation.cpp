/*
 * Runs the splash as one task step. Starting the step starts a routine on this component, which
 * waits, looks up the splash for the kept id, plays it, waits for its length and then completes
 * the step. Injection has to come before the start, or the kept id is not seen and the default
 * splash plays.
 */
#include "Modules/SplashAnimation/Runtime/TaskSplashAnimation.h"

#include "Modules/SplashAnimation/Runtime/SplashAnimationsController.h"
#include "Modules/SplashAnimation/Runtime/SplashScreenUtils.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Brovan::SplashScreen {

void TaskSplashAnimation::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    // Preferences are optional: without a binding the pointer stays null and the id is taken as
    // empty.
    _preferences = container.TryResolve<Platform::Engine::Preferences>();
}

void TaskSplashAnimation::DoStart() { Platform::Routines::StartRoutine(*this, Play()); }

Platform::Routines::Routine TaskSplashAnimation::Play() {
    // Held as a Ref, since the controller may be destroyed during the wait below; Get is asked
    // only after it.
    Platform::Engine::Ref<SplashAnimationsController> controller =
        world().FindObjectOfType<SplashAnimationsController>();
    co_await Platform::Routines::WaitForSeconds(SecondsBeforePlaying);
    if (SplashAnimationsController* found = controller.Get()) {
        const std::string id = _preferences ? SplashScreenUtils::ActiveSplashID(*_preferences) : std::string();
        if (SplashAnimation* animation = found->GetSplashAnimation(id)) {
            animation->Play();
            // The length is read before this wait begins, so the raw pointer is not used after the
            // routine resumes.
            co_await Platform::Routines::WaitForSeconds(animation->AnimationTime());
        }
    }
    // Reached with or without a controller or a splash, so a missing one does not hold the step
    // open.
    Complete();
}

} // namespace Tamsel::Brovan::SplashScreen
