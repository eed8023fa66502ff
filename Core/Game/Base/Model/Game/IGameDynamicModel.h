#pragma once

#include "Core/Game/Base/Model/Dynamic/BuildingDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/CharacterDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/ChestDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/GameVariableModel.h"
#include "Core/Game/Base/Model/Dynamic/InBoxModel.h"
#include "Core/Game/Base/Model/Dynamic/IncrementalSaleDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/InventoryDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/ItemDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/PlayerDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/ProgressDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/QuestDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/QuestGroupDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/SaleDynamicModel.h"
#include "Core/Game/Base/Model/Dynamic/StatisticsDynamicModel.h"
#include "Core/Game/Base/Model/Game/ById.h"
#include "Core/Game/Base/Model/Game/GameVariablesWithPrefix.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// The player's server-side data as the server last sent it. Nothing on the device computes it: replies
// fill it in place through their "dynamicData" member. Lookups give null for an id that is not held.
class IGameDynamicModel {
public:
    virtual ~IGameDynamicModel() = default;

    // The ids of each map, in order. Characters leaves out "MAIN_PLAYER".
    virtual std::vector<std::string> Players() const = 0;
    virtual std::vector<std::string> Characters() const = 0;
    virtual std::vector<std::string> Items() const = 0;
    virtual std::vector<std::string> Buildings() const = 0;
    virtual std::vector<std::string> Inventories() const = 0;
    virtual std::vector<std::string> Progress() const = 0;
    virtual std::vector<std::string> Quests() const = 0;
    virtual std::vector<std::string> QuestsGroups() const = 0;
    virtual std::vector<std::string> Statistics() const = 0;
    virtual std::vector<std::string> Sales() const = 0;
    virtual std::vector<std::string> IncrementalSales() const = 0;
    virtual std::vector<std::string> PlayerChests() const = 0;
    virtual std::vector<std::string> FreeChests() const = 0;

    virtual std::shared_ptr<PlayerDynamicModel> GetPlayer(const std::string& id) const = 0;
    virtual std::shared_ptr<CharacterDynamicModel> GetCharacter(const std::string& id) const = 0;
    virtual std::shared_ptr<ItemDynamicModel> GetItem(const std::string& id) const = 0;
    virtual std::shared_ptr<BuildingDynamicModel> GetBuilding(const std::string& id) const = 0;
    virtual std::shared_ptr<InventoryDynamicModel> GetInventory(const std::string& id) const = 0;
    // The first inventory, in map order, made from that template.
    virtual std::shared_ptr<InventoryDynamicModel> GetInventoryByTemplateId(const std::string& templateId) const = 0;
    // The progress record stored under the id, and its level (-1 without a record).
    virtual std::shared_ptr<ProgressDynamicModel> GetProgressByTemplateId(const std::string& templateId) const = 0;
    virtual int GetProgressLevel(const std::string& templateId) const = 0;
    virtual std::shared_ptr<QuestDynamicModel> GetQuest(const std::string& id) const = 0;
    virtual std::shared_ptr<QuestGroupDynamicModel> GetQuestGroup(const std::string& id) const = 0;
    virtual std::shared_ptr<StatisticsDynamicModel> GetStatistic(const std::string& id) const = 0;
    virtual std::shared_ptr<InBoxModel> GetInbox() const = 0;
    virtual std::shared_ptr<SaleDynamicModel> GetSale(const std::string& id) const = 0;
    virtual std::shared_ptr<IncrementalSaleDynamicModel> GetIncrementalSale(const std::string& id) const = 0;
    virtual std::shared_ptr<ChestDynamicModel> GetPlayerChest(const std::string& id) const = 0;
    virtual std::shared_ptr<ChestDynamicModel> GetFreeChest(const std::string& id) const = 0;
    // The character under main_player_id.
    virtual std::shared_ptr<CharacterDynamicModel> GetMainCharacter() const = 0;
    virtual std::vector<std::shared_ptr<BuildingDynamicModel>> GetBuildingsArray() const = 0;

    // Store the record under the id, replacing any record there; a record not of the map's record type
    // stores an empty entry.
    virtual void SetPlayer(const std::string& id, std::shared_ptr<PlayerDynamicModel> record) = 0;
    virtual void SetCharacter(const std::string& id, std::shared_ptr<CharacterDynamicModel> record) = 0;
    virtual void SetItem(const std::string& id, std::shared_ptr<ItemDynamicModel> record) = 0;
    virtual void SetBuilding(const std::string& id, std::shared_ptr<BuildingDynamicModel> record) = 0;
    virtual void SetInventory(const std::string& id, std::shared_ptr<InventoryDynamicModel> record) = 0;
    virtual void SetProgress(const std::string& id, std::shared_ptr<ProgressDynamicModel> record) = 0;
    virtual void SetQuest(const std::string& id, std::shared_ptr<QuestDynamicModel> record) = 0;
    virtual void SetQuestsGroup(const std::string& id, std::shared_ptr<QuestGroupDynamicModel> record) = 0;
    virtual void SetStatistic(const std::string& id, std::shared_ptr<StatisticsDynamicModel> record) = 0;
    virtual void SetSale(const std::string& id, std::shared_ptr<SaleDynamicModel> record) = 0;
    virtual void SetIncrementalSale(const std::string& id, std::shared_ptr<IncrementalSaleDynamicModel> record) = 0;
    virtual void SetPlayerChest(const std::string& id, std::shared_ptr<ChestDynamicModel> record) = 0;
    virtual void SetFreeChest(const std::string& id, std::shared_ptr<ChestDynamicModel> record) = 0;

    // Remove the id if held.
    virtual void RemovePlayer(const std::string& id) = 0;
    virtual void RemoveCharacter(const std::string& id) = 0;
    virtual void RemoveItem(const std::string& id) = 0;
    virtual void RemoveBuilding(const std::string& id) = 0;
    virtual void RemoveInventory(const std::string& id) = 0;
    virtual void RemoveProgress(const std::string& id) = 0;
    virtual void RemoveQuest(const std::string& id) = 0;
    virtual void RemoveQuestsGroup(const std::string& id) = 0;
    virtual void RemoveStatistic(const std::string& id) = 0;
    virtual void RemoveSale(const std::string& id) = 0;
    virtual void RemoveIncrementalSale(const std::string& id) = 0;
    virtual void RemovePlayerChest(const std::string& id) = 0;
    virtual void RemoveFreeChest(const std::string& id) = 0;

    // GetCharacterCount includes the "MAIN_PLAYER" entry.
    virtual int GetPlayerCount() const = 0;
    virtual int GetCharacterCount() const = 0;
    virtual int GetItemCount() const = 0;
    virtual int GetBuildingCount() const = 0;
    virtual int GetInventoryCount() const = 0;
    virtual int GetProgressCount() const = 0;
    virtual int GetQuestsCount() const = 0;
    virtual int GetQuestsGroupsCount() const = 0;
    virtual int GetStatisticsCount() const = 0;
    virtual int GetSalesCount() const = 0;
    virtual int GetIncrementalSalesCount() const = 0;
    virtual int GetPlayerChestsCount() const = 0;
    virtual int GetFreeChestsCount() const = 0;

    // The JSON text of one map; empty text, logged, when it cannot be written.
    virtual std::string GetSerializedPlayerData() const = 0;
    virtual std::string GetSerializedCharacterData() const = 0;
    virtual std::string GetSerializedItemsData() const = 0;
    virtual std::string GetSerializedBuildingsData() const = 0;
    virtual std::string GetSerializedInventoryData() const = 0;
    virtual std::string GetSerializedProgressData() const = 0;
    virtual std::string GetSerializedQuestsData() const = 0;
    virtual std::string GetSerializedQuestsGroupsData() const = 0;
    virtual std::string GetSerializedStatisticsData() const = 0;
    virtual std::string GetSerializedSalesData() const = 0;
    virtual std::string GetSerializedIncrementalSalesData() const = 0;
    virtual std::string GetSerializedPlayerChestData() const = 0;
    virtual std::string GetSerializedFreeChestData() const = 0;

    // The server's variables by name. Without a variable of that name the default comes back silently;
    // otherwise the variable's typed getter answers (an error is logged when it is of another type or does
    // not read).
    virtual std::int64_t GetVariableLong(const std::string& name, std::int64_t defaultValue) const = 0;
    virtual std::string GetVariableString(const std::string& name, std::string defaultValue) const = 0;
    virtual Platform::DateTime GetVariableDateTime(const std::string& name, Platform::DateTime defaultValue) const = 0;
    virtual double GetVariableDouble(const std::string& name, double defaultValue) const = 0;
    virtual GameVariableModel::SpritePtr GetVariableSprite(const std::string& name,
                                                           GameVariableModel::SpritePtr defaultSprite) const = 0;
    virtual const ById<GameVariableModel>& GetGameVariables() const = 0;
    // The variables whose names begin with the prefix, in map order, found while the caller iterates.
    GameVariablesWithPrefix GetVariablesStartingWith(std::string prefix) const {
        return GameVariablesWithPrefix(GetGameVariables(), std::move(prefix));
    }

    // Does nothing: the server holds this data.
    virtual void Save() = 0;
    // Empties every map, the "MAIN_PLAYER" entry included; the inbox and the friend lists stay.
    virtual void Clear() = 0;
};

} // namespace Tamsel::Core::Game::Base::Model
