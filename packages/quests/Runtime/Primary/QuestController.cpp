/*
 * Computes how far each goal of a quest has come and derives the quest's completion from that.
 * Initialize must run first, since the other methods read the record and the row without checking
 * them. A refresh measures each goal through GetActualAmount, which subclasses override, writes
 * the result into the record and tells the listener about goals and quests that have just been
 * reached.
 */
#include "packages/quests/Runtime/Primary/QuestController.h"

#include "packages/quests/Runtime/Secondary/IQuestDataService.h"
#include "packages/quests/Runtime/Secondary/IQuestEventListener.h"
#include "packages/quests/Runtime/Secondary/IQuestPersistentService.h"
#include "Platform/DI/DiContainer.h"

#include <charconv>

namespace Tamsel::Quests {

namespace {

// The shortest text that reads back as the number: whole numbers without decimals.
std::string Shortest(float value) {
    // to_chars writes no terminating null, so the string is built from the two pointers.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace

QuestController::QuestController(Platform::DI::DiContainer& container)
    : _dataService(container.TryResolve<IQuestDataService>()),
      _persistentService(container.TryResolve<IQuestPersistentService>()),
      _eventListener(container.TryResolve<IQuestEventListener>()), _container(container) {}

float QuestController::GetActualAmount(int) { return 0.0f; }

void QuestController::Initialize(std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> model,
                                 std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> definition) {
    _model = std::move(model);
    _definiton = std::move(definition);
    Init();
}

// Lists only grow: values already in the record are kept, and new entries start at zero or empty.
void QuestController::FitGoalLists() {
    const std::size_t goals = _definiton->GoalCount();
    if (_model->progress.size() < goals) _model->progress.resize(goals, 0.0f);
    if (_model->visual_progress.size() < goals) _model->visual_progress.resize(goals);
    if (_model->goal_start_amount.size() < goals) _model->goal_start_amount.resize(goals, 0);
}

bool QuestController::RefreshProgress(int goalIndex) {
    // Nothing is measured for a server quest; its completion flag answers for every goal.
    if (_definiton->resolved_at_server) return _model->is_completed.Value();
    FitGoalLists();
    if (goalIndex < 0 || static_cast<std::size_t>(goalIndex) >= _definiton->GoalCount()) return false;
    const auto i = static_cast<std::size_t>(goalIndex);
    const float target = static_cast<float>(GoalEntry(_definiton->goal_value, goalIndex));
    // With a start of 10, a measure of 14 and a target of 8, achieved is 4, progress 0.5 and the
    // text "4/8". The cap keeps progress from passing 1.
    float achieved = GetActualAmount(goalIndex) - static_cast<float>(_model->goal_start_amount[i]);
    if (achieved > target) achieved = target;
    const float old = _model->progress[i];
    // A target of 0 or less has nothing to reach: it counts as reached rather than dividing by it.
    _model->progress[i] = target > 0.0f ? achieved / target : 1.0f;
    _model->visual_progress[i] = Shortest(achieved) + "/" + Shortest(target);
    if (_model->progress[i] < 1.0f) return false;
    // The old value comes from the record, so a goal already reached in a loaded record is not
    // announced again.
    if (old < 1.0f && _eventListener) _eventListener->OnQuestGoalCompleted(*this, goalIndex);
    return true;
}

void QuestController::RefreshProgressAll() {
    bool all = true;
    const int goals = static_cast<int>(_definiton->GoalCount());
    // The refresh stands before the && so that one unreached goal does not stop the later goals
    // from being refreshed.
    for (int i = 0; i < goals; ++i) all = RefreshProgress(i) && all;
    // The server's quests complete as their records say, whatever their goals.
    if (_definiton->resolved_at_server) return;
    if (!all) {
        _model->is_completed.SetValue(false);
        return;
    }
    if (_model->is_completed.Value()) return;
    // Set before the listener is told, so it sees a completed quest and a refresh made from inside
    // it does not announce completion twice.
    _model->is_completed.SetValue(true);
    TellCompleted();
}

void QuestController::TellCompleted() {
    if (_eventListener) _eventListener->OnQuestComplete(*this);
}

} // namespace Tamsel::Quests
