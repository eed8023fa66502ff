#pragma once

#include "Core/Game/Base/Model/Static/QuestStaticModel.h"
#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::Brovan::Game {

// The game's quest row; its own fields come with the quests.
struct BrovanQuestStaticModel : Core::Game::Base::Model::QuestStaticModel {
    static void Describe(Json::Members<BrovanQuestStaticModel>& m) {
        m.Base<Core::Game::Base::Model::QuestStaticModel>();
    }
};

} // namespace Tamsel::Brovan::Game
