#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Quests/QuestsWidgets.h"

namespace Tamsel::Brovan::Game::UI {

// The quests of the active quest group, each with its claim.
class QuestsMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<QuestsListWidget> questsList;

    static void DescribeFields(Platform::Fields::Fields<QuestsMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("questsList", &QuestsMenu::questsList).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectQuests(const Brovan::Quests::BrovanQuestSystem* questSystem) { quests = questSystem; }

    // The list takes the cards' listener and refreshes.
    void SetData(IQuestInfoWidgetEventsListener* listener);
    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

private:
    const Brovan::Quests::BrovanQuestSystem* quests = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
