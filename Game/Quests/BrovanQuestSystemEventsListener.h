#pragma once

#include "Modules/Quests/Runtime/Secondary/IBrovanQuestSystemEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Quests {

// A claim's outcome goes to the quests' UI adapter; the active group chosen again changes nothing here.
class BrovanQuestSystemEventsListener : public Brovan::Quests::IBrovanQuestSystemEventsListener {
public:
    explicit BrovanQuestSystemEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnQuestGroupRefresh(Tamsel::Quests::QuestGroupController*) override {}
    void OnClaimQuestSuccess(Tamsel::Quests::QuestController* questController) override;
    void OnClaimQuestError() override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Quests
