/*
 * Decides when the task starts which offer menu, if either, goes on screen, then ends the task at
 * once or leaves that to the callback given to the menu. Inject has to run first, because DoStart
 * dereferences the three pointers it fills.
 */
#include "Game/Tasks/TaskTryShowSeasonOfferMenu.h"

#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Tasks/TaskCompletion.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Tasks {

void TaskTryShowSeasonOfferMenu::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _uiSystem = &container.Resolve<UI::IBrovanUISystem>();
    _tutorialsHelper = &container.Resolve<Tutorial::IBrovanTutorialsHelper>();
    _seasonUIAdapter = &container.Resolve<Season::ISeasonUIAdapter>();
}

void TaskTryShowSeasonOfferMenu::DoStart() {
    if (!_tutorialsHelper->IsAnyTutorialRunning()) {
        const Season::ISeasonUIAdapter& season = *_seasonUIAdapter;
        // With one of these three offers missing, this menu is passed over and the post-season
        // check below still gets its turn.
        if (season.ShouldPremiumOfferBeVisible() && season.ShouldManagerOfferBeVisible() &&
            season.ShouldPackOfferBeVisible()) {
            _uiSystem->SeasonOfferMenuController().ShowMenu(season.GetSeasonPremiumPassOfferContent(),
                                                            season.GetSeasonManagerOfferContent(),
                                                            season.GetSeasonPackOfferContent(), CompleteLater(*this));
            // Without this return, Complete below would end the task while the menu is still open.
            return;
        }
        if (season.ShouldPostSeasonOfferBeVisible()) {
            _uiSystem->PostSeasonOfferMenuController().ShowMenu(CompleteLater(*this));
            return;
        }
    }
    Complete();
}

} // namespace Tamsel::Brovan::Game::Tasks
