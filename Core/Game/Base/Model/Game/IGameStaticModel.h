#pragma once

#include "Core/Game/Base/Model/Game/ById.h"
#include "Core/Game/Base/Model/Static/ArenaStaticModel.h"
#include "Core/Game/Base/Model/Static/BuildingStaticModel.h"
#include "Core/Game/Base/Model/Static/BundleModel.h"
#include "Core/Game/Base/Model/Static/CharacterStaticModel.h"
#include "Core/Game/Base/Model/Static/ChestStaticModel.h"
#include "Core/Game/Base/Model/Static/ConfigurationStaticModel.h"
#include "Core/Game/Base/Model/Static/GachaSpinStaticModel.h"
#include "Core/Game/Base/Model/Static/InAppStaticModel.h"
#include "Core/Game/Base/Model/Static/InGameStaticModel.h"
#include "Core/Game/Base/Model/Static/InventoryStaticModel.h"
#include "Core/Game/Base/Model/Static/ItemStaticModel.h"
#include "Core/Game/Base/Model/Static/LevelingStaticModel.h"
#include "Core/Game/Base/Model/Static/QuestGroupStaticModel.h"
#include "Core/Game/Base/Model/Static/QuestStaticModel.h"
#include "Core/Game/Base/Model/Static/ResourceStaticModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// The game data: the balance sheets the server publishes as one bundle, each a table of rows by id, and the
// player's user id on this device. Lookups of the framework's tables report a missing row to analytics
// ("MISSING_STATIC") and give null; rows are typed as the framework's rows, which callers narrow to the
// game's own row types.
class IGameStaticModel {
public:
    virtual ~IGameStaticModel() = default;

    // The preference "lpid": the user id the server gave at registration; empty before it.
    virtual std::string LocalUserId() const = 0;
    virtual void SetLocalUserId(std::string_view id) = 0;

    // The ids of each framework table, in order.
    virtual std::vector<std::string> Crcs() const = 0;
    virtual std::vector<std::string> InApps() const = 0;
    virtual std::vector<std::string> InGames() const = 0;
    virtual std::vector<std::string> Resources() const = 0;
    virtual std::vector<std::string> Characters() const = 0;
    virtual std::vector<std::string> Levelings() const = 0;
    virtual std::vector<std::string> Items() const = 0;
    virtual std::vector<std::string> Buildings() const = 0;
    virtual std::vector<std::string> Inventories() const = 0;
    virtual std::vector<std::string> Configurations() const = 0;
    virtual std::vector<std::string> GachaSpins() const = 0;
    virtual std::vector<std::string> Bundles() const = 0;
    virtual std::vector<std::string> Arenas() const = 0;
    virtual std::vector<std::string> QuestGroups() const = 0;
    virtual std::vector<std::string> Quests() const = 0;
    virtual std::vector<std::string> Chests() const = 0;

    // The row under the id; a missing one is reported and gives null (GetCrc: empty text).
    virtual std::string GetCrc(const std::string& id) const = 0;
    virtual std::shared_ptr<InAppStaticModel> GetInApp(const std::string& id) const = 0;
    virtual std::shared_ptr<InGameStaticModel> GetInGame(const std::string& id) const = 0;
    virtual std::shared_ptr<ResourceStaticModel> GetResource(const std::string& id) const = 0;
    virtual std::shared_ptr<CharacterStaticModel> GetCharacter(const std::string& id) const = 0;
    // The whole "leveling" table.
    virtual const ById<LevelingStaticModel>& GetLeveling() const = 0;
    virtual std::shared_ptr<ItemStaticModel> GetItem(const std::string& id) const = 0;
    virtual std::shared_ptr<BuildingStaticModel> GetBuilding(const std::string& id) const = 0;
    virtual std::shared_ptr<InventoryStaticModel> GetInventory(const std::string& id) const = 0;
    // The row under the id "config".
    virtual std::shared_ptr<ConfigurationStaticModel> GetConfiguration() const = 0;
    virtual std::shared_ptr<GachaSpinStaticModel> GetGachaSpin(const std::string& id) const = 0;
    virtual std::shared_ptr<BundleModel> GetBundleModel(const std::string& id) const = 0;
    virtual std::shared_ptr<ArenaStaticModel> GetArena(const std::string& id) const = 0;
    virtual std::shared_ptr<QuestGroupStaticModel> GetQuestGroup(const std::string& id) const = 0;
    virtual std::shared_ptr<QuestStaticModel> GetQuest(const std::string& id) const = 0;
    virtual std::shared_ptr<ChestStaticModel> GetChest(const std::string& id) const = 0;

    // Every resource row, in sheet order.
    virtual std::vector<std::shared_ptr<ResourceStaticModel>> GetResourcesArray() const = 0;
    // The id of the first resource row, in sheet order, that is premium; none when there is none.
    virtual std::optional<std::string> GetPremiumResourceId() const = 0;

    // Store the row under the id, replacing any row there; a row not of the table's row type stores an empty
    // entry. There are none for configurations and bundles.
    virtual void SetCrc(const std::string& id, std::string value) = 0;
    virtual void SetInApp(const std::string& id, std::shared_ptr<InAppStaticModel> row) = 0;
    virtual void SetInGame(const std::string& id, std::shared_ptr<InGameStaticModel> row) = 0;
    virtual void SetResource(const std::string& id, std::shared_ptr<ResourceStaticModel> row) = 0;
    virtual void SetCharacter(const std::string& id, std::shared_ptr<CharacterStaticModel> row) = 0;
    virtual void SetLeveling(const std::string& id, std::shared_ptr<LevelingStaticModel> row) = 0;
    virtual void SetItem(const std::string& id, std::shared_ptr<ItemStaticModel> row) = 0;
    virtual void SetBuilding(const std::string& id, std::shared_ptr<BuildingStaticModel> row) = 0;
    virtual void SetInventory(const std::string& id, std::shared_ptr<InventoryStaticModel> row) = 0;
    virtual void SetGachaSpin(const std::string& id, std::shared_ptr<GachaSpinStaticModel> row) = 0;
    virtual void SetArena(const std::string& id, std::shared_ptr<ArenaStaticModel> row) = 0;
    virtual void SetQuestGroup(const std::string& id, std::shared_ptr<QuestGroupStaticModel> row) = 0;
    virtual void SetQuest(const std::string& id, std::shared_ptr<QuestStaticModel> row) = 0;
    virtual void SetChest(const std::string& id, std::shared_ptr<ChestStaticModel> row) = 0;

    // The JSON text of one table; empty text, logged, when it cannot be written.
    virtual std::string GetSerializedInAppData() const = 0;
    virtual std::string GetSerializedInGameData() const = 0;
    virtual std::string GetSerializedResourceData() const = 0;
    virtual std::string GetSerializedCharacterData() const = 0;
    virtual std::string GetSerializedLevelingData() const = 0;
    virtual std::string GetSerializedItemData() const = 0;
    virtual std::string GetSerializedBuildingData() const = 0;
    virtual std::string GetSerializedInventoryData() const = 0;
    virtual std::string GetSerializedConfigurationData() const = 0;
    virtual std::string GetSerializedGachaSpinData() const = 0;
    virtual std::string GetSerializedArenaData() const = 0;
    virtual std::string GetSerializedQuestGroupData() const = 0;
    virtual std::string GetSerializedQuestData() const = 0;
    virtual std::string GetSerializedChestData() const = 0;

    // Empties the sixteen framework tables; the game's sheets and the preferences stay.
    virtual void Clear() = 0;

    // Applies a copy of the bundle kept on the device: one shipped with the app under
    // "data_bundles/<name>-<crc>", else the one cached in the preferences. True when a copy matched the
    // checksum and was applied; false sends the caller to download it.
    virtual bool UseBundleInCache(const std::string& bundleName, const std::string& crc) = 0;
    // Applies a downloaded bundle and caches it for the next start. Refused (false, nothing applied or
    // stored) when its MD5 is not `crc` or it cannot be read whole.
    virtual bool SetAndSave(const std::string& bundleName, const std::string& crc, std::string_view content) = 0;
};

} // namespace Tamsel::Core::Game::Base::Model
