#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Game::UI {
class SplashScreen;
}

namespace Tamsel::Game::Tasks {

// Starts the animated hide of the splash screen, when one is loaded, and completes a second later. A splash
// screen still playing its show is hidden once the show has ended (a hide asked for during it would be
// dropped, leaving the screen up).
class TaskHideSplashScreen : public Core::Task {
public:
    static constexpr double SecondsToComplete = 1.0;

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine HideAfterShow(Platform::Engine::Ref<UI::SplashScreen> splash);
    Platform::Routines::Routine CompleteLater();
};

} // namespace Tamsel::Game::Tasks
