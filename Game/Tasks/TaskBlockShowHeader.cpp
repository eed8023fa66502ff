#include "Game/Tasks/TaskBlockShowHeader.h"

#include "Game/Tasks/TaskShowMainMenu.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskBlockShowHeader::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
}

void TaskBlockShowHeader::DoStart() {
    UI::BrovanHeader& header = _uiSystem->Header();
    header.blockShow = !show;
    if (show)
        TaskShowMainMenu::ShowHeader(header);
    else
        header.Hide();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
