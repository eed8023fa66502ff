#pragma once

#include "packages/quests/Runtime/Primary/IGoalChecker.h"
#include "packages/quests/Runtime/Primary/QuestController.h"

#include <memory>
#include <vector>

namespace Tamsel::Quests {

// A quest measured on the device: one goal checker per goal, made under the id the row names. Without a
// record kept by the persistence, a "GLOBAL" goal counts from 0 and a "QUEST" goal from its measure now.
class QuestControllerLocal : public QuestController {
public:
    using QuestController::QuestController;

    void Save() override;
    // The goal's checker on the goal's parameter; 0 for a goal whose checker could not be made.
    float GetActualAmount(int goalIndex) override;
    void Init() override;

private:
    std::unique_ptr<IGoalChecker> MakeChecker(const std::string& checkerId) const;

    std::vector<std::unique_ptr<IGoalChecker>> _goalsChecker;
};

} // namespace Tamsel::Quests
