/*
 * Stands in for the loading screen in kernel tests: showing starts a routine that counts frames
 * and then reports to the kernel, while hides and progress values are recorded.
 */
#include "Core/Game/Kernel/Tests/FakeLoadingScreen.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"

namespace Tamsel::Core {

namespace {

Platform::Routines::Routine FinishShowing(Kernel* kernel, int frames) {
    // With frames at 0 the loop is skipped and the kernel is told without waiting a frame.
    for (int i = 0; i < frames; ++i) co_await Platform::Routines::NextFrame{};
    kernel->MarksLoadingScreenAsShown();
}

} // namespace

FakeLoadingScreen::FakeLoadingScreen(Platform::Engine::World& world, Kernel& kernel, int showFrames)
    : world(&world), kernel(&kernel), showFrames(showFrames) {}

// Stops a pending show, which would otherwise report for a screen that is gone.
FakeLoadingScreen::~FakeLoadingScreen() { Platform::Routines::RoutineScheduler::Of(*world).StopAll(*this); }

void FakeLoadingScreen::Show() {
    ++shows;
    visible = true;
    progress = 0.0f;
    Platform::Routines::RoutineScheduler::Of(*world).Start(*this, FinishShowing(kernel, showFrames));
}

void FakeLoadingScreen::Hide() {
    ++hides;
    visible = false;
}

void FakeLoadingScreen::SetProgress(float value) {
    progress = value;
    progressValues.push_back(value);
}

} // namespace Tamsel::Core
