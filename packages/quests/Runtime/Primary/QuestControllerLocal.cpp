/*
 * Measures quest goals on the device through checkers, and loads and saves the quest's record
 * through the persistence when there is one. Init makes the checkers first, then either adopts the
 * stored record or fixes the start amounts of a new one; later refreshes subtract those amounts
 * from the measures.
 */
#include "packages/quests/Runtime/Primary/QuestControllerLocal.h"

#include "packages/quests/Runtime/Primary/QuestKinds.h"
#include "packages/quests/Runtime/Secondary/IQuestPersistentService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <exception>

namespace Tamsel::Quests {

void QuestControllerLocal::Save() {
    if (_persistentService) _persistentService->SaveQuest(_model->id, *_model);
}

float QuestControllerLocal::GetActualAmount(int goalIndex) {
    // Covers a quest resolved at the server too, as Init makes no checkers for it.
    if (goalIndex < 0 || static_cast<std::size_t>(goalIndex) >= _goalsChecker.size()) return 0.0f;
    IGoalChecker* checker = _goalsChecker[static_cast<std::size_t>(goalIndex)].get();
    return checker ? static_cast<float>(checker->GetActualValue(GoalEntry(_definiton->goal_parameter, goalIndex)))
                   : 0.0f;
}

// A missing binding, a null from Make and a standard exception all end in one logged error and a
// null result. Init still stores that null, so the checkers keep the same indexes as the goals.
std::unique_ptr<IGoalChecker> QuestControllerLocal::MakeChecker(const std::string& checkerId) const {
    std::string error;
    try {
        if (auto* kind = _container.TryResolve<IQuestKind<IGoalChecker>>(checkerId))
            if (std::unique_ptr<IGoalChecker> checker = kind->Make()) return checker;
        error = "no goal checker is bound under that id";
    } catch (const std::exception& e) {
        error = e.what();
    }
    Platform::Engine::Log::Error("QuestController GoalChecker " + checkerId +
                                 " can't be initialized (not found?), in quest " + _definiton->id + " Exception " +
                                 error);
    return nullptr;
}

void QuestControllerLocal::Init() {
    if (_definiton->resolved_at_server) return;
    const std::size_t goals = _definiton->GoalCount();
    _goalsChecker.clear();
    _goalsChecker.reserve(goals);
    for (std::size_t i = 0; i < goals; ++i) _goalsChecker.push_back(MakeChecker(_definiton->goal_check[i]));

    // The stored record replaces the one handed in and keeps its start amounts; setting them again
    // would lose the progress counted so far. Its lists are then fitted, because the row may have
    // more goals than the record has entries.
    if (auto stored = _persistentService ? _persistentService->LoadQuest(_model->id) : nullptr) {
        _model = std::move(stored);
        FitGoalLists();
        return;
    }
    FitGoalLists();
    for (std::size_t i = 0; i < goals; ++i) {
        const int goal = static_cast<int>(i);
        const std::string context = GoalEntry(_definiton->goal_context, goal);
        if (context == SCOPE_GLOBAL) {
            _model->goal_start_amount[i] = 0;
        } else if (context == SCOPE_QUEST) {
            // Needs the checkers made above. A measure of 120 now and 135 later gives 15 achieved.
            IGoalChecker* checker = _goalsChecker[i].get();
            _model->goal_start_amount[i] =
                checker ? checker->GetActualValue(GoalEntry(_definiton->goal_parameter, goal)) : 0;
        }
    }
}

} // namespace Tamsel::Quests
