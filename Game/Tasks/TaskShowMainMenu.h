#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanHeader;
class IBrovanUISystem;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::Tasks {

// Unless a tutorial runs (then it shows nothing): refreshes and shows the header with money, prestige,
// builders, gems and season points (not lawyer tokens; not while the header is blocked) and shows the main
// menu, completing once it has appeared (at once when it is visible already).
class TaskShowMainMenu : public Core::Task {
public:
    UI::IBrovanUISystem* _uiSystem = nullptr;
    Tutorial::IBrovanTutorialsHelper* _tutorialsHelper = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

    // The header as play shows it.
    static void ShowHeader(UI::IBrovanHeader& header);

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
