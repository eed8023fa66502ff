#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// Unless a tutorial runs: the season offer menu when the premium-pass, manager and pack offers are all due,
// else the post-season offer menu when that one is due; the step completes when the menu shown is closed,
// and at once when none is shown.
class TaskTryShowSeasonOfferMenu : public Core::Task {
public:
    UI::IBrovanUISystem* _uiSystem = nullptr;
    Tutorial::IBrovanTutorialsHelper* _tutorialsHelper = nullptr;
    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
