#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Quests/QuestsMenu.h"
#include "Modules/Quests/Runtime/Secondary/IBrovanUIQuestListener.h"

namespace Tamsel::Brovan::Game::Quests {
class UIQuestsAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// Opens the quests menu from the main menu; a card's claim goes through the quests adapter (the loading popup,
// the server, then the reward or the error popup), and either way the list is refreshed: a claimed quest
// leaves it, a refused one stays claimable.
class QuestsMenuController : public MenuController<QuestsMenu>,
                             public IQuestsMenuController,
                             public IQuestInfoWidgetEventsListener,
                             public Brovan::Quests::IBrovanUIQuestListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    void Show() override;
    void OnClaimQuestButtonClick(const Tamsel::Quests::QuestController& questController) override;
    void OnQuestClaimedSuccess() override;
    void OnQuestClaimedError() override;

private:
    Quests::UIQuestsAdapter* adapter = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
