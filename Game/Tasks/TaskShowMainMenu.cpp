/*
 * Shows the header and then the main menu, leaving completion to the callback handed to the menu.
 * A running tutorial completes the step before either is touched. ShowHeader() is static and needs
 * only the header passed in, so it can be used without a step.
 */
#include "Game/Tasks/TaskShowMainMenu.h"

#include "Game/Tasks/TaskCompletion.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskShowMainMenu::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
    _tutorialsHelper = &container.Resolve<Tutorial::IBrovanTutorialsHelper>();
}

void TaskShowMainMenu::ShowHeader(UI::IBrovanHeader& header) {
    header.Refresh();
    header.Show(true, true, true, true, false, true);
}

void TaskShowMainMenu::DoStart() {
    if (_tutorialsHelper->IsAnyTutorialRunning()) {
        Complete();
        return;
    }
    ShowHeader(_uiSystem->Header());
    _uiSystem->ShowMainMenu(CompleteLater(*this));
}

} // namespace Tamsel::Brovan::Game::Tasks
