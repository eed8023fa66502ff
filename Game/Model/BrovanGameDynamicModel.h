#pragma once

#include "Core/Game/Base/Model/Game/GameDynamicModel.h"
#include "Core/Game/Json/JsonDescribedOnce.h"
#include "Game/Model/Records/BrovanSaleDynamicModel.h"
#include "Game/Model/Records/SkillDynamicModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

using BrovanGameDynamicModelBase = Core::Game::Base::Model::GameDynamicModel<
    Core::Game::Base::Model::PlayerDynamicModel, Core::Game::Base::Model::CharacterDynamicModel,
    Core::Game::Base::Model::ItemDynamicModel, Core::Game::Base::Model::BuildingDynamicModel,
    Core::Game::Base::Model::InventoryDynamicModel, Core::Game::Base::Model::ProgressDynamicModel,
    Core::Game::Base::Model::QuestDynamicModel, Core::Game::Base::Model::QuestGroupDynamicModel,
    Core::Game::Base::Model::StatisticsDynamicModel, Core::Game::Base::Model::InBoxModel, BrovanSaleDynamicModel,
    Core::Game::Base::Model::IncrementalSaleDynamicModel, Core::Game::Base::Model::FriendModel,
    Core::Game::Base::Model::SuggestedFriendsModel>;

} // namespace Tamsel::Brovan::Game

namespace Tamsel::Core::Game::Base::Model {

// Compiled once, in BrovanGameDynamicModel.cpp.
extern template class GameDynamicModel<
    PlayerDynamicModel, CharacterDynamicModel, ItemDynamicModel, BuildingDynamicModel, InventoryDynamicModel,
    ProgressDynamicModel, QuestDynamicModel, QuestGroupDynamicModel, StatisticsDynamicModel, InBoxModel,
    Brovan::Game::BrovanSaleDynamicModel, IncrementalSaleDynamicModel, FriendModel, SuggestedFriendsModel>;

} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Brovan::Game {

// The game's server-side data: the framework's maps with the game's sales, plus the lawyer skills (replaced
// whole by each reply that carries them) and the prizes claimed of special cases.
class BrovanGameDynamicModel final : public BrovanGameDynamicModelBase {
public:
    using BrovanGameDynamicModelBase::BrovanGameDynamicModelBase;

    static void Describe(Json::Members<BrovanGameDynamicModel>& m) {
        m.Base<BrovanGameDynamicModelBase>();
        // Each special case the reply names has its list replaced; the others stay.
        m("special_cases", &BrovanGameDynamicModel::_specialCasePrizesClaimed, Json::IgnoreNull);
        m("premiumResearches", &BrovanGameDynamicModel::skills, Json::Replace | Json::IgnoreNull);
    }

    const Core::Game::Base::Model::ById<SkillDynamicModel>& Skills() const { return skills; }
    std::shared_ptr<SkillDynamicModel> GetSkill(const std::string& id) const {
        return Core::Game::Base::Model::ByIdMaps::Find(skills, id);
    }
    // The prize at that position of the special case has been claimed.
    bool IsSpecialCasePrizeClaimed(const std::string& specialCaseId, int prizePosition) const;
    // The sale when it is the game's kind of sale record.
    std::shared_ptr<BrovanSaleDynamicModel> GetBrovanSale(const std::string& saleId) const {
        return std::dynamic_pointer_cast<BrovanSaleDynamicModel>(GetSale(saleId));
    }

private:
    // Special-case id -> the positions of its claimed prizes.
    Json::OrderedMap<std::string, std::vector<int>> _specialCasePrizesClaimed;
    Core::Game::Base::Model::ById<SkillDynamicModel> skills;
};

// Replies read the dynamic model they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(BrovanGameDynamicModel, "BrovanGameDynamicModel",
                             Core::Game::Base::Model::IGameDynamicModel);

} // namespace Tamsel::Brovan::Game

BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModelBase);
BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameDynamicModel);
