/*
 * Runs the hiding of the splash screen and the completion of the step as two separate routines,
 * neither of which waits for the other.
 */
#include "BaseGame/Tasks/TaskHideSplashScreen.h"

#include "BaseGame/UI/SplashScreen.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitWhile.h"

namespace Tamsel::Game::Tasks {

void TaskHideSplashScreen::DoStart() {
    if (UI::SplashScreen* splash = world().FindObjectOfType<UI::SplashScreen>()) {
        if (splash->IsTransitioning())
            Platform::Routines::StartRoutine(*this, HideAfterShow(splash));
        else
            splash->Hide();
    }
    // Started with or without a splash screen. If the show outlasts the delay, the step completes
    // before the hide begins.
    Platform::Routines::StartRoutine(*this, CompleteLater());
}

Platform::Routines::Routine TaskHideSplashScreen::HideAfterShow(Platform::Engine::Ref<UI::SplashScreen> splash) {
    // Awaited by name: g++ 12 destroys a co_await operand twice, and this one owns its condition.
    Platform::Routines::WaitWhile showing([&splash] { return splash && splash->IsTransitioning(); });
    co_await showing;
    // The screen may have been destroyed during the wait, which also ends it, so the reference is
    // checked again.
    if (UI::SplashScreen* screen = splash.Get()) screen->Hide();
}

Platform::Routines::Routine TaskHideSplashScreen::CompleteLater() {
    co_await Platform::Routines::WaitForSeconds(SecondsToComplete);
    Complete();
}

} // namespace Tamsel::Game::Tasks
