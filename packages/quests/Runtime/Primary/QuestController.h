#pragma once

#include "Core/Game/Base/Model/Dynamic/QuestDynamicModel.h"
#include "Core/Game/Base/Model/Static/QuestStaticModel.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Quests {

class IQuestDataService;
class IQuestEventListener;
class IQuestPersistentService;

// One quest: its server record and its quest row. Progress is recomputed from what measures each goal at every
// refresh, so a quest may fall back from completed; each rise to completed, and each goal's rise to reached,
// is told to the listener.
class QuestController {
public:
    // Where a goal starts counting: from 0, or from the measure when the quest was made.
    static constexpr const char* SCOPE_GLOBAL = "GLOBAL";
    static constexpr const char* SCOPE_QUEST = "QUEST";

    explicit QuestController(Platform::DI::DiContainer& container);
    virtual ~QuestController() = default;
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;

    // Hands the quest's record to the persistence (local quests).
    virtual void Save() {}
    // Takes the server's current record (server quests).
    virtual void SyncWithServer() {}
    // What measures the goal now.
    virtual float GetActualAmount(int goalIndex);
    // Sets the quest up over its record and row.
    virtual void Init() {}

    // Keeps the record and the row, then Init.
    void Initialize(std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> model,
                    std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> definition);
    bool IsCompleted() const { return _model->is_completed.Value(); }
    Core::Game::Base::Model::QuestDynamicModel& GetDynamicModel() const { return *_model; }
    const Core::Game::Base::Model::QuestStaticModel& GetStaticModel() const { return *_definiton; }
    // The row, shared, for whoever needs it after the quest is gone (a claim's reward shown later).
    const std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel>& Definition() const { return _definiton; }
    // Every goal's progress; the quest completes when all are reached (a quest without goals is).
    void RefreshProgressAll();
    // The goal's progress; whether it is reached. A target of 0 or less is reached.
    bool RefreshProgress(int goalIndex);

protected:
    // The record's per-goal lists hold an entry for every goal of the row.
    void FitGoalLists();
    // The goal's entry of a list of the row, or the type's default when the list is short.
    template <class T>
    static T GoalEntry(const std::vector<T>& list, int goalIndex) {
        return goalIndex >= 0 && static_cast<std::size_t>(goalIndex) < list.size() ? list[goalIndex] : T{};
    }
    void TellCompleted();

    std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> _model;
    std::shared_ptr<const Core::Game::Base::Model::QuestStaticModel> _definiton;
    IQuestDataService* _dataService = nullptr;
    IQuestPersistentService* _persistentService = nullptr;
    IQuestEventListener* _eventListener = nullptr;
    Platform::DI::DiContainer& _container;
};

} // namespace Tamsel::Quests
