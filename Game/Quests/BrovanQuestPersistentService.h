#pragma once

#include "packages/quests/Runtime/Secondary/IQuestPersistentService.h"

namespace Tamsel::Brovan::Game::Quests {

// The game keeps no quest records: progress is measured on the counters, so every quest made takes fresh start
// amounts.
class BrovanQuestPersistentService : public Tamsel::Quests::IQuestPersistentService {
public:
    void StartSave() override {}
    void EndSave() override {}
    std::shared_ptr<Core::Game::Base::Model::QuestDynamicModel> LoadQuest(const std::string&) override {
        return nullptr;
    }
    void SaveQuest(const std::string&, const Core::Game::Base::Model::QuestDynamicModel&) override {}
};

} // namespace Tamsel::Brovan::Game::Quests
