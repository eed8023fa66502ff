#pragma once

namespace Tamsel::Quests {

class QuestController;

// Hears a quest rise to completed and a goal rise to reached. Unbound: nobody hears.
class IQuestEventListener {
public:
    virtual ~IQuestEventListener() = default;
    virtual void OnQuestComplete(QuestController& quest) = 0;
    virtual void OnQuestGoalCompleted(QuestController& quest, int goalIndex) = 0;
};

} // namespace Tamsel::Quests
