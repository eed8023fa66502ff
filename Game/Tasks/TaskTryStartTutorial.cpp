/*
 * Switches the tutorials helper on, has it try to start one, and finishes without waiting for a
 * tutorial to end.
 */
#include "Game/Tasks/TaskTryStartTutorial.h"

#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskTryStartTutorial::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _tutorialsHelper = &container.Resolve<Tutorial::IBrovanTutorialsHelper>();
}

void TaskTryStartTutorial::DoStart() {
    // Comes before the attempt, which is then made with tutorials already allowed.
    _tutorialsHelper->Enable();
    _tutorialsHelper->TryStartAnyTutorial();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
