#pragma once

#include "packages/quests/Runtime/Secondary/IQuestEventListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Quests {

// A quest of the active group that completes has the active group chosen again; every completion and every
// goal reached refreshes the main menu's quests button. Collaborators are looked up when told.
class BrovanQuestEventListener : public Tamsel::Quests::IQuestEventListener {
public:
    explicit BrovanQuestEventListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnQuestComplete(Tamsel::Quests::QuestController& quest) override;
    void OnQuestGoalCompleted(Tamsel::Quests::QuestController& quest, int goalIndex) override;

private:
    void RefreshQuestButton();

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Quests
