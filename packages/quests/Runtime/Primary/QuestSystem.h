#pragma once

#include "packages/quests/Runtime/Primary/IQuestOperator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Quests {

class QuestGroupController;

// The quests of the server data, through the operator in force: none until Initialize, the live one until
// Dispose, then the null one, which accepts every call and changes nothing.
class QuestSystem {
public:
    explicit QuestSystem(Platform::DI::DiContainer& container);
    virtual ~QuestSystem();
    QuestSystem(const QuestSystem&) = delete;
    QuestSystem& operator=(const QuestSystem&) = delete;

    // A fresh live operator over the allowed groups (every group of the server data when none are given).
    void Initialize(const std::optional<std::vector<std::string>>& questGroups = std::nullopt);
    void Save();
    void RefreshAllGroups();
    void RefreshById(const std::string& groupName);
    // The group of that id, or null (also before Initialize and after Dispose).
    QuestGroupController* GetQuestGroup(const std::string& questGroupId) const;
    virtual void Dispose();

protected:
    void SetOperator(std::unique_ptr<IQuestOperator> questOperator);

    Platform::DI::DiContainer& _container;

private:
    std::unique_ptr<IQuestOperator> _operator;
};

} // namespace Tamsel::Quests
