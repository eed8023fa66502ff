#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Routines/Routine.h"

namespace Platform::Engine {
class Preferences;
}

namespace Tamsel::Brovan::SplashScreen {

// Plays the active splash animation ("ActiveSplashID"; the default one for an empty or unknown id) and
// completes once it has played: a quarter of a second, then the animation's length. Without an animations
// controller in the loaded scenes it completes after the quarter of a second.
class TaskSplashAnimation : public Tamsel::Core::Task {
public:
    static constexpr double SecondsBeforePlaying = 0.25;

    const Platform::Engine::Preferences* _preferences = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;

private:
    Platform::Routines::Routine Play();
};

} // namespace Tamsel::Brovan::SplashScreen
