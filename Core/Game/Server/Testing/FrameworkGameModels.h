#pragma once

#include "Core/Game/Base/Model/Game/GameDynamicModel.h"
#include "Core/Game/Base/Model/Game/GameStaticModel.h"

namespace Tamsel::Core::Tests {

namespace BaseModel = Game::Base::Model;

// The framework's models over the framework's own rows and records, as a game would bind them.
using FrameworkDynamicModel = BaseModel::GameDynamicModel<
    BaseModel::PlayerDynamicModel, BaseModel::CharacterDynamicModel, BaseModel::ItemDynamicModel,
    BaseModel::BuildingDynamicModel, BaseModel::InventoryDynamicModel, BaseModel::ProgressDynamicModel,
    BaseModel::QuestDynamicModel, BaseModel::QuestGroupDynamicModel, BaseModel::StatisticsDynamicModel,
    BaseModel::InBoxModel, BaseModel::SaleDynamicModel, BaseModel::IncrementalSaleDynamicModel,
    BaseModel::FriendModel, BaseModel::SuggestedFriendsModel>;
using FrameworkStaticModel = BaseModel::GameStaticModel<
    BaseModel::InAppStaticModel, BaseModel::InGameStaticModel, BaseModel::ResourceStaticModel,
    BaseModel::CharacterStaticModel, BaseModel::LevelingStaticModel, BaseModel::ItemStaticModel,
    BaseModel::BuildingStaticModel, BaseModel::InventoryStaticModel, BaseModel::ConfigurationStaticModel,
    BaseModel::GachaSpinStaticModel, BaseModel::BundleModel, BaseModel::ArenaStaticModel, BaseModel::QuestStaticModel,
    BaseModel::QuestGroupStaticModel>;

class CatalogueDynamicModel final : public FrameworkDynamicModel {
public:
    using FrameworkDynamicModel::FrameworkDynamicModel;
    static void Describe(Json::Members<CatalogueDynamicModel>& m) { m.Base<FrameworkDynamicModel>(); }
};
BROVAN_JSON_IN_PLACE_SUBTYPE(CatalogueDynamicModel, "CatalogueDynamicModel", BaseModel::IGameDynamicModel);

class CatalogueStaticModel final : public FrameworkStaticModel {
public:
    using FrameworkStaticModel::FrameworkStaticModel;
    static void Describe(Json::Members<CatalogueStaticModel>& m) { m.Base<FrameworkStaticModel>(); }
};
BROVAN_JSON_IN_PLACE_SUBTYPE(CatalogueStaticModel, "CatalogueStaticModel", BaseModel::IGameStaticModel);

} // namespace Tamsel::Core::Tests
