#pragma once

namespace Tamsel::Quests {
class QuestController;
class QuestGroupController;
} // namespace Tamsel::Quests

namespace Tamsel::Brovan::Quests {

// Hears the active group chosen again and the outcome of a claim. Unbound: nobody hears.
class IBrovanQuestSystemEventsListener {
public:
    virtual ~IBrovanQuestSystemEventsListener() = default;
    // The active group, or null.
    virtual void OnQuestGroupRefresh(Tamsel::Quests::QuestGroupController* activeQuestGroup) = 0;
    // The claimed quest, alive for this call only.
    virtual void OnClaimQuestSuccess(Tamsel::Quests::QuestController* questController) = 0;
    virtual void OnClaimQuestError() = 0;
};

} // namespace Tamsel::Brovan::Quests
