#pragma once

#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"
#include "packages/quests/Runtime/Primary/QuestSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {
struct QuestStaticModel;
}
namespace Tamsel::Quests {
class QuestController;
class QuestGroupController;
class IQuestDataService;
} // namespace Tamsel::Quests

namespace Tamsel::Brovan::Quests {

class IBrovanQuestSystemEventsListener;

// The game's quests: of the server's quest groups, the one the player sees (the first, in the server's order,
// that holds a quest, leaving out the main and club groups); claims by quest id with their analytics and
// saves; and the quest texts. The collaborators are looked up when used, since the game's listeners that it
// tells ask it back.
class BrovanQuestSystem : public Tamsel::Quests::QuestSystem, public IBrovanQuestSystem {
public:
    static constexpr const char* MAIN_QUEST_GROUP_ID = "BROVAN2_MAIN_GROUP";
    static constexpr const char* OLD_MAIN_QUEST_GROUP_ID = "MAIN_GROUP";
    static constexpr const char* OLD_CLUB_QUEST_GROUP_ID = "C01_QG_CC";
    // The localisation sheet of the quest texts, and the ending of a text's key for a target of 1.
    static constexpr const char* QUEST_SHEET = "QUEST";
    static constexpr const char* SINGLE_SUFFIX = "_SINGLE";

    explicit BrovanQuestSystem(Platform::DI::DiContainer& container);

    // The module's start-up over those groups (every group when none are given), then the active group.
    void Initialize(const std::vector<std::string>& questGroups) override;
    using QuestSystem::Initialize;
    // Every quest's progress, then the active group chosen again and told to the events listener.
    void RefreshActiveQuestGroup() override;
    // Claims the quest through the first group, in the server's order, that holds it; the outcome goes to the
    // events listener (an error too when no group holds it, so that nobody waits on a claim never sent).
    void ClaimQuest(const std::string& questId);
    bool IsQuestActive(const Tamsel::Quests::QuestController& quest) const;
    // The first completed quest of the active group, in the group's order, or null.
    Tamsel::Quests::QuestController* IsAnyQuestCompleted() const;
    // The quest row's text (sheet "QUEST") with "{0}" as its first goal's target; for a target of 1 the
    // key's "_SINGLE" form when there is one. Empty for an unknown row.
    std::string GetQuestDescription(const std::string& questId) const;
    // Chooses the active group again when there is none or it holds no quest.
    void CheckIfQuestGroupIsCompleted();
    void Dispose() override;

    // The group the player sees, or null.
    Tamsel::Quests::QuestGroupController* ActiveQuestGroup() const { return _activeQuestGroup; }
    // The group "BROVAN2_MAIN_GROUP", or null.
    Tamsel::Quests::QuestGroupController* ActiveMainQuestGroup() const;

private:
    void OnClaimed(Tamsel::Quests::QuestController* quest);
    void SendClaimAnalytics(const Core::Game::Base::Model::QuestStaticModel& row) const;
    IBrovanQuestSystemEventsListener* Listener() const;
    std::vector<std::string> ServerGroupIds() const;

    Tamsel::Quests::QuestGroupController* _activeQuestGroup = nullptr;
    // A claim's answer after the system is gone finds it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Quests
