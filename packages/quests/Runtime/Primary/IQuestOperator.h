#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Quests {

class QuestGroupController;

// What the quest system does, by whichever operator is in force: the live one, or the null one after disposal.
class IQuestOperator {
public:
    virtual ~IQuestOperator() = default;
    // Builds the groups of the server data that are allowed (every group when none are given).
    virtual void Initialize(const std::optional<std::vector<std::string>>& questGroups) = 0;
    virtual void Save() = 0;
    virtual void RefreshAllGroups() = 0;
    virtual void RefreshById(const std::string& groupName) = 0;
    // The group of that id, or null.
    virtual QuestGroupController* GetQuestGroup(const std::string& id) = 0;
};

} // namespace Tamsel::Quests
