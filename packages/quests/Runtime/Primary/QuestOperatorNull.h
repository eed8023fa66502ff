#pragma once

#include "packages/quests/Runtime/Primary/IQuestOperator.h"

namespace Tamsel::Quests {

// The operator after disposal: it holds no group, and what would change one only logs.
class QuestOperatorNull : public IQuestOperator {
public:
    void Initialize(const std::optional<std::vector<std::string>>&) override {}
    void Save() override;
    void RefreshAllGroups() override;
    void RefreshById(const std::string& groupName) override;
    QuestGroupController* GetQuestGroup(const std::string&) override { return nullptr; }
};

} // namespace Tamsel::Quests
