#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Brovan::Game::Sales {
class IUISalesAdapter;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// When sales should be visible and no tutorial runs, offers the first active sale (in the adapter's order)
// that can be bought, completing when its menu is closed; otherwise completes at once.
class TaskTryShowSalesMenu : public Core::Task {
public:
    UI::IBrovanUISystem* _uiSystem = nullptr;
    Tutorial::IBrovanTutorialsHelper* _tutorialsHelper = nullptr;
    Sales::IUISalesAdapter* _uiSalesAdapter = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
