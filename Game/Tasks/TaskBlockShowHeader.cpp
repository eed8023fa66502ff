/*
 * Blocks or releases the header by the authored flag, all within the start call.
 */
#include "Game/Tasks/TaskBlockShowHeader.h"

#include "Game/Tasks/TaskShowMainMenu.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskBlockShowHeader::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
}

void TaskBlockShowHeader::DoStart() {
    UI::IBrovanHeader& header = _uiSystem->Header();
    // Set before the header is shown or hidden: with `show` true this passes false, lifting the
    // block ahead of ShowHeader.
    header.SetBlockShow(!show);
    if (show)
        TaskShowMainMenu::ShowHeader(header);
    else
        header.Hide();
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
