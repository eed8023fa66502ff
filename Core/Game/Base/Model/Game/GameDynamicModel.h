/*
 * Holds the records the server sends about the player in maps keyed by id, and hands them out,
 * changes them, counts them and turns them back into JSON through the framework's interface. A
 * reply enters through Describe: most maps go through Merged and Merge, the sale maps and single
 * objects are replaced, and the main character goes to the slot that main_player_id names. The
 * concrete record types stay in the maps while the interface methods speak in base types, so
 * getters convert upwards and setters hand the conversion back to ByIdMaps::Store. Merging and
 * serializing share the one JSON system given at construction.
 */
#pragma once

#include "Core/Game/Base/Model/Dynamic/FriendModel.h"
#include "Core/Game/Base/Model/Dynamic/SuggestedFriendsModel.h"
#include "Core/Game/Base/Model/Game/ById.h"
#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Tamsel::Core::Game::Base::Model {

// The player's server-side data of the rule framework over the given record types, each of which derives
// from the framework's record of its role. A reply's "dynamicData" object is read onto it in place, member
// by member: a map merged by id keeps every record it holds (a record the reply names is updated in place
// and stays the same object, a new id is added, nothing is removed); "sales" and "incrementalSales" are
// replaced whole by the reply's; "inbox", "friends" and "suggested_friends" by new objects.
template <class TPlayer, class TCharacter, class TItems, class TBuilding, class TInventory, class TProgress,
          class TQuest, class TQuestGroup, class TStatisticsModel, class TInbox, class TSale, class TIncrementalSale,
          class TFriend, class TSuggestedFriends>
class GameDynamicModel : public IGameDynamicModel {
    // The getters below turn a shared_ptr to the concrete record into a shared_ptr to the
    // framework's base, which only compiles when the types are related. These checks report a
    // wrong template argument by role instead of deep inside a getter. A framework type may itself
    // be passed, since std::is_base_of_v counts a class as its own base.
    static_assert(std::is_base_of_v<PlayerDynamicModel, TPlayer>);
    // The character type must also be default constructible, because the constructor makes one
    // without arguments.
    static_assert(std::is_base_of_v<CharacterDynamicModel, TCharacter> && std::is_default_constructible_v<TCharacter>);
    static_assert(std::is_base_of_v<ItemDynamicModel, TItems>);
    static_assert(std::is_base_of_v<BuildingDynamicModel, TBuilding>);
    static_assert(std::is_base_of_v<InventoryDynamicModel, TInventory>);
    static_assert(std::is_base_of_v<ProgressDynamicModel, TProgress>);
    static_assert(std::is_base_of_v<QuestDynamicModel, TQuest>);
    static_assert(std::is_base_of_v<QuestGroupDynamicModel, TQuestGroup>);
    static_assert(std::is_base_of_v<StatisticsDynamicModel, TStatisticsModel>);
    static_assert(std::is_base_of_v<InBoxModel, TInbox>);
    static_assert(std::is_base_of_v<SaleDynamicModel, TSale>);
    static_assert(std::is_base_of_v<IncrementalSaleDynamicModel, TIncrementalSale>);
    static_assert(std::is_base_of_v<FriendModel, TFriend>);
    static_assert(std::is_base_of_v<SuggestedFriendsModel, TSuggestedFriends>);

public:
    using Interfaces = Platform::DI::InterfaceList<IGameDynamicModel>;

    // The id under which the main character is held from construction.
    static constexpr const char* MainPlayerId = "MAIN_PLAYER";

    // In the initializer the name json inside the parentheses is the parameter, so the member
    // receives the address of the caller's object. That object is not owned and must outlive the
    // model. The character stored here lets GetMainCharacter return a record before the first
    // reply, because main_player_id starts out as the same id.
    explicit GameDynamicModel(const Json::IJsonSystem& json) : json(&json) {
        _characters.insert_or_assign(MainPlayerId, std::make_shared<TCharacter>());
    }
    // Delegates to the constructor above, so the first main character is put in place at one spot
    // only.
    explicit GameDynamicModel(Platform::DI::DiContainer& container)
        : GameDynamicModel(container.Resolve<Json::IJsonSystem>()) {}
    // A copy would share its records with the source through the shared_ptrs, so a merge into one
    // model would show up in the other.
    GameDynamicModel(const GameDynamicModel&) = delete;
    GameDynamicModel& operator=(const GameDynamicModel&) = delete;

    // A null member in a reply leaves the member as it is, except for the inbox and the friend lists.
    static void Describe(Json::Members<GameDynamicModel>& m) {
        // This id decides which entry of the character map counts as the main one. Changing it
        // moves no record; it only makes later lookups go to another key.
        m("main_player_id", &GameDynamicModel::main_player_id, Json::IgnoreNull);
        // The main character has no field of its own: it is read from and written to the character
        // map, under the id main_player_id holds when the accessor runs. With the id "MAIN_PLAYER"
        // the object lands on the record made at construction; with "p7" it lands in the slot
        // "p7", which operator[] provides when the id is new. The setter returns a reference to
        // the shared_ptr itself, so that the reader can fill an empty slot as well as update a
        // held record.
        m.Property(
            "main_player", [](const GameDynamicModel& d) { return d.GetMainCharacterTyped(); },
            [](GameDynamicModel& d) -> std::shared_ptr<TCharacter>& { return d._characters[d.main_player_id]; },
            Json::IgnoreNull);
        // Each key given to Merged is also the name passed to Serialize for the same map further
        // down, so the two places should be changed together.
        Merged(m, "players", &GameDynamicModel::_players);
        Merged(m, "characters", &GameDynamicModel::_characters);
        Merged(m, "items", &GameDynamicModel::_items);
        Merged(m, "buildings", &GameDynamicModel::_buildings);
        Merged(m, "inventories", &GameDynamicModel::_inventories);
        Merged(m, "progress", &GameDynamicModel::_progress);
        Merged(m, "quests", &GameDynamicModel::_quests);
        Merged(m, "questGroups", &GameDynamicModel::_questGroups);
        Merged(m, "statistics", &GameDynamicModel::_statistics);
        // Merging never removes a record, so a sale that has ended would stay for good. With "a"
        // and "b" held and a reply naming "b" and "c", replacing leaves "b" and "c", where a merge
        // would leave all three. The same goes for the line below.
        m("sales", &GameDynamicModel::_sales, Json::Replace | Json::IgnoreNull);
        m("incrementalSales", &GameDynamicModel::_incrementalSales, Json::Replace | Json::IgnoreNull);
        Merged(m, "playerChests", &GameDynamicModel::_playerChests);
        Merged(m, "freeChests", &GameDynamicModel::_freeChests);
        Merged(m, "gameVariables", &GameDynamicModel::_gameVariables);
        // Without Json::IgnoreNull a null in the reply takes effect, so code that reads these
        // three pointers has to expect null even after an earlier reply had filled them.
        m("inbox", &GameDynamicModel::_inbox, Json::Replace);
        m("friends", &GameDynamicModel::_friends, Json::Replace);
        m("suggested_friends", &GameDynamicModel::_suggestedFriends, Json::Replace);
    }

    // The maps as the server last sent them.
    const std::string& mainPlayerId() const { return main_player_id; }
    // These accessors give references to the live maps with their concrete record types, not
    // snapshots. Later replies, setters, removals and Clear show through them, so do not change a
    // map while iterating over it through such a reference.
    const ById<TPlayer>& players() const { return _players; }
    const ById<TCharacter>& characters() const { return _characters; }
    const ById<TItems>& items() const { return _items; }
    const ById<TBuilding>& buildings() const { return _buildings; }
    const ById<TInventory>& inventories() const { return _inventories; }
    const ById<TProgress>& progress() const { return _progress; }
    const ById<TQuest>& quests() const { return _quests; }
    const ById<TQuestGroup>& questGroups() const { return _questGroups; }
    const ById<TStatisticsModel>& statistics() const { return _statistics; }
    const ById<TSale>& sales() const { return _sales; }
    const ById<TIncrementalSale>& incrementalSales() const { return _incrementalSales; }
    const ById<ChestDynamicModel>& playerChests() const { return _playerChests; }
    const ById<ChestDynamicModel>& freeChests() const { return _freeChests; }
    const std::shared_ptr<TFriend>& friends() const { return _friends; }
    const std::shared_ptr<TSuggestedFriends>& suggestedFriends() const { return _suggestedFriends; }

    // The id lists are returned by value, so a caller can go through one and remove records from
    // the model on the way.
    std::vector<std::string> Players() const override { return ByIdMaps::Keys(_players); }
    // Leaves out the entry under the fixed id MainPlayerId, which the constructor puts in without
    // any reply. The test is against that constant and not against main_player_id: with
    // main_player_id set to "p7", the list still contains "p7".
    std::vector<std::string> Characters() const override {
        std::vector<std::string> ids;
        for (const auto& entry : _characters)
            if (entry.first != MainPlayerId) ids.push_back(entry.first);
        return ids;
    }
    std::vector<std::string> Items() const override { return ByIdMaps::Keys(_items); }
    std::vector<std::string> Buildings() const override { return ByIdMaps::Keys(_buildings); }
    std::vector<std::string> Inventories() const override { return ByIdMaps::Keys(_inventories); }
    std::vector<std::string> Progress() const override { return ByIdMaps::Keys(_progress); }
    std::vector<std::string> Quests() const override { return ByIdMaps::Keys(_quests); }
    std::vector<std::string> QuestsGroups() const override { return ByIdMaps::Keys(_questGroups); }
    std::vector<std::string> Statistics() const override { return ByIdMaps::Keys(_statistics); }
    std::vector<std::string> Sales() const override { return ByIdMaps::Keys(_sales); }
    std::vector<std::string> IncrementalSales() const override { return ByIdMaps::Keys(_incrementalSales); }
    std::vector<std::string> PlayerChests() const override { return ByIdMaps::Keys(_playerChests); }
    std::vector<std::string> FreeChests() const override { return ByIdMaps::Keys(_freeChests); }

    // Lookups by id return a shared_ptr to the held record, not a copy. A caller that keeps it
    // sees later in-place updates, and keeps the record alive even after it has been removed from
    // the map.
    std::shared_ptr<PlayerDynamicModel> GetPlayer(const std::string& id) const override {
        return ByIdMaps::Find(_players, id);
    }
    std::shared_ptr<CharacterDynamicModel> GetCharacter(const std::string& id) const override {
        return ByIdMaps::Find(_characters, id);
    }
    std::shared_ptr<ItemDynamicModel> GetItem(const std::string& id) const override {
        return ByIdMaps::Find(_items, id);
    }
    std::shared_ptr<BuildingDynamicModel> GetBuilding(const std::string& id) const override {
        return ByIdMaps::Find(_buildings, id);
    }
    std::shared_ptr<InventoryDynamicModel> GetInventory(const std::string& id) const override {
        return ByIdMaps::Find(_inventories, id);
    }
    // Inventories are keyed by their own id, so finding one by template means going through the
    // map entry by entry. When several records share a template id, the first in the map's order
    // wins, and entries holding a null record are passed over. Returns null when none matches. The
    // cost grows with the number of inventories, which matters for calls made in a loop.
    std::shared_ptr<InventoryDynamicModel> GetInventoryByTemplateId(const std::string& templateId) const override {
        for (const auto& entry : _inventories)
            if (entry.second && entry.second->templateId == templateId) return entry.second;
        return nullptr;
    }
    // The progress map is keyed by template id, so this is a plain lookup by key, unlike the
    // search through the inventories above.
    std::shared_ptr<ProgressDynamicModel> GetProgressByTemplateId(const std::string& templateId) const override {
        return ByIdMaps::Find(_progress, templateId);
    }
    // Returns -1 when there is no record, which keeps "no progress held" apart from a record whose
    // level is 0.
    int GetProgressLevel(const std::string& templateId) const override {
        std::shared_ptr<ProgressDynamicModel> record = GetProgressByTemplateId(templateId);
        return record ? record->currentLevel : -1;
    }
    std::shared_ptr<QuestDynamicModel> GetQuest(const std::string& id) const override {
        return ByIdMaps::Find(_quests, id);
    }
    std::shared_ptr<QuestGroupDynamicModel> GetQuestGroup(const std::string& id) const override {
        return ByIdMaps::Find(_questGroups, id);
    }
    std::shared_ptr<StatisticsDynamicModel> GetStatistic(const std::string& id) const override {
        return ByIdMaps::Find(_statistics, id);
    }
    // Null until a reply has brought an inbox. A new inbox is a new object, so a pointer kept from
    // an earlier call goes on showing the old one; ask again after each reply.
    std::shared_ptr<InBoxModel> GetInbox() const override { return _inbox; }
    std::shared_ptr<SaleDynamicModel> GetSale(const std::string& id) const override {
        return ByIdMaps::Find(_sales, id);
    }
    std::shared_ptr<IncrementalSaleDynamicModel> GetIncrementalSale(const std::string& id) const override {
        return ByIdMaps::Find(_incrementalSales, id);
    }
    std::shared_ptr<ChestDynamicModel> GetPlayerChest(const std::string& id) const override {
        return ByIdMaps::Find(_playerChests, id);
    }
    std::shared_ptr<ChestDynamicModel> GetFreeChest(const std::string& id) const override {
        return ByIdMaps::Find(_freeChests, id);
    }
    std::shared_ptr<CharacterDynamicModel> GetMainCharacter() const override { return GetMainCharacterTyped(); }
    // Looks the character up anew on each call, so it follows any change of main_player_id or of
    // the map entry. It exists beside GetMainCharacter because shared_ptr return types are not
    // covariant: the override has to return the base type, while code that knows the concrete
    // model wants TCharacter.
    std::shared_ptr<TCharacter> GetMainCharacterTyped() const { return ByIdMaps::Find(_characters, main_player_id); }
    // A vector of pointers to TBuilding does not convert to a vector of base pointers, so the list
    // is built on each call. Its entries still point at the held records, so changes made through
    // them reach the model.
    std::vector<std::shared_ptr<BuildingDynamicModel>> GetBuildingsArray() const override {
        return ByIdMaps::Values<BuildingDynamicModel>(_buildings);
    }

    // The interface passes a base pointer while the map holds TPlayer, so ByIdMaps::Store is given
    // both and bridges the types. Callers should hand over a record created as the concrete type
    // of this model; the same holds for the other setters.
    void SetPlayer(const std::string& id, std::shared_ptr<PlayerDynamicModel> r) override {
        ByIdMaps::Store(_players, id, r);
    }
    // Storing under the id in main_player_id also changes what GetMainCharacter returns.
    void SetCharacter(const std::string& id, std::shared_ptr<CharacterDynamicModel> r) override {
        ByIdMaps::Store(_characters, id, r);
    }
    void SetItem(const std::string& id, std::shared_ptr<ItemDynamicModel> r) override {
        ByIdMaps::Store(_items, id, r);
    }
    void SetBuilding(const std::string& id, std::shared_ptr<BuildingDynamicModel> r) override {
        ByIdMaps::Store(_buildings, id, r);
    }
    void SetInventory(const std::string& id, std::shared_ptr<InventoryDynamicModel> r) override {
        ByIdMaps::Store(_inventories, id, r);
    }
    // The id given here has to be the template id, since GetProgressByTemplateId uses its argument
    // directly as the key.
    void SetProgress(const std::string& id, std::shared_ptr<ProgressDynamicModel> r) override {
        ByIdMaps::Store(_progress, id, r);
    }
    void SetQuest(const std::string& id, std::shared_ptr<QuestDynamicModel> r) override {
        ByIdMaps::Store(_quests, id, r);
    }
    void SetQuestsGroup(const std::string& id, std::shared_ptr<QuestGroupDynamicModel> r) override {
        ByIdMaps::Store(_questGroups, id, r);
    }
    void SetStatistic(const std::string& id, std::shared_ptr<StatisticsDynamicModel> r) override {
        ByIdMaps::Store(_statistics, id, r);
    }
    void SetSale(const std::string& id, std::shared_ptr<SaleDynamicModel> r) override {
        ByIdMaps::Store(_sales, id, r);
    }
    void SetIncrementalSale(const std::string& id, std::shared_ptr<IncrementalSaleDynamicModel> r) override {
        ByIdMaps::Store(_incrementalSales, id, r);
    }
    void SetPlayerChest(const std::string& id, std::shared_ptr<ChestDynamicModel> r) override {
        ByIdMaps::Store(_playerChests, id, r);
    }
    void SetFreeChest(const std::string& id, std::shared_ptr<ChestDynamicModel> r) override {
        ByIdMaps::Store(_freeChests, id, r);
    }

    // Erasing drops only the map's hold on the record; a shared_ptr handed out earlier stays
    // valid. Merging adds records and never drops them, so for the merged maps these methods and
    // Clear are how a record leaves the model.
    void RemovePlayer(const std::string& id) override { _players.erase(id); }
    // Erasing the id that main_player_id names leaves the id itself as it is, and GetMainCharacter
    // then has no record to find until one is stored under it again.
    void RemoveCharacter(const std::string& id) override { _characters.erase(id); }
    void RemoveItem(const std::string& id) override { _items.erase(id); }
    void RemoveBuilding(const std::string& id) override { _buildings.erase(id); }
    void RemoveInventory(const std::string& id) override { _inventories.erase(id); }
    void RemoveProgress(const std::string& id) override { _progress.erase(id); }
    void RemoveQuest(const std::string& id) override { _quests.erase(id); }
    void RemoveQuestsGroup(const std::string& id) override { _questGroups.erase(id); }
    void RemoveStatistic(const std::string& id) override { _statistics.erase(id); }
    void RemoveSale(const std::string& id) override { _sales.erase(id); }
    void RemoveIncrementalSale(const std::string& id) override { _incrementalSales.erase(id); }
    void RemovePlayerChest(const std::string& id) override { _playerChests.erase(id); }
    void RemoveFreeChest(const std::string& id) override { _freeChests.erase(id); }

    // The counts are taken from the maps as they stand, null records included.
    int GetPlayerCount() const override { return Count(_players); }
    int GetCharacterCount() const override { return Count(_characters); }
    int GetItemCount() const override { return Count(_items); }
    int GetBuildingCount() const override { return Count(_buildings); }
    int GetInventoryCount() const override { return Count(_inventories); }
    int GetProgressCount() const override { return Count(_progress); }
    int GetQuestsCount() const override { return Count(_quests); }
    int GetQuestsGroupsCount() const override { return Count(_questGroups); }
    int GetStatisticsCount() const override { return Count(_statistics); }
    int GetSalesCount() const override { return Count(_sales); }
    int GetIncrementalSalesCount() const override { return Count(_incrementalSales); }
    int GetPlayerChestsCount() const override { return Count(_playerChests); }
    int GetFreeChestsCount() const override { return Count(_freeChests); }

    // Each of these writes one whole map to text with the JSON system given at construction, under
    // the key that Describe uses for the same map.
    std::string GetSerializedPlayerData() const override { return Serialize(_players, "players"); }
    std::string GetSerializedCharacterData() const override { return Serialize(_characters, "characters"); }
    std::string GetSerializedItemsData() const override { return Serialize(_items, "items"); }
    std::string GetSerializedBuildingsData() const override { return Serialize(_buildings, "buildings"); }
    std::string GetSerializedInventoryData() const override { return Serialize(_inventories, "inventories"); }
    std::string GetSerializedProgressData() const override { return Serialize(_progress, "progress"); }
    std::string GetSerializedQuestsData() const override { return Serialize(_quests, "quests"); }
    std::string GetSerializedQuestsGroupsData() const override { return Serialize(_questGroups, "questGroups"); }
    std::string GetSerializedStatisticsData() const override { return Serialize(_statistics, "statistics"); }
    std::string GetSerializedSalesData() const override { return Serialize(_sales, "sales"); }
    std::string GetSerializedIncrementalSalesData() const override {
        return Serialize(_incrementalSales, "incrementalSales");
    }
    std::string GetSerializedPlayerChestData() const override { return Serialize(_playerChests, "playerChests"); }
    std::string GetSerializedFreeChestData() const override { return Serialize(_freeChests, "freeChests"); }

    // The default serves twice: it is returned when no variable has this name, and it is passed on
    // to the variable for its own conversion. With no variable "limit" held and a default of 5,
    // the result is 5. The other typed getters work the same way.
    std::int64_t GetVariableLong(const std::string& name, std::int64_t defaultValue) const override {
        auto variable = ByIdMaps::Find(_gameVariables, name);
        return variable ? variable->GetAsLong(defaultValue) : defaultValue;
    }
    // Only one branch of the conditional runs, so the default is moved from only when a variable
    // takes it over, and is still whole when it is returned directly.
    std::string GetVariableString(const std::string& name, std::string defaultValue) const override {
        auto variable = ByIdMaps::Find(_gameVariables, name);
        return variable ? variable->GetAsString(std::move(defaultValue)) : defaultValue;
    }
    Platform::DateTime GetVariableDateTime(const std::string& name, Platform::DateTime defaultValue) const override {
        auto variable = ByIdMaps::Find(_gameVariables, name);
        return variable ? variable->GetAsDateTime(defaultValue) : defaultValue;
    }
    double GetVariableDouble(const std::string& name, double defaultValue) const override {
        auto variable = ByIdMaps::Find(_gameVariables, name);
        return variable ? variable->GetAsDouble(defaultValue) : defaultValue;
    }
    GameVariableModel::SpritePtr GetVariableSprite(const std::string& name,
                                                   GameVariableModel::SpritePtr defaultSprite) const override {
        auto variable = ByIdMaps::Find(_gameVariables, name);
        return variable ? variable->GetAsSprite(std::move(defaultSprite)) : defaultSprite;
    }
    // A reference to the live map, so its content changes with the next merge of "gameVariables".
    const ById<GameVariableModel>& GetGameVariables() const override { return _gameVariables; }

    void Save() override {}
    // Empties the maps only. The character made at construction goes with the rest, so a main
    // character is found again only after a reply or SetCharacter has stored one under
    // main_player_id.
    void Clear() override {
        _players.clear();
        _characters.clear();
        _items.clear();
        _buildings.clear();
        _inventories.clear();
        _progress.clear();
        _quests.clear();
        _questGroups.clear();
        _statistics.clear();
        _sales.clear();
        _incrementalSales.clear();
        _playerChests.clear();
        _freeChests.clear();
        _gameVariables.clear();
    }

protected:
    // A map the reply's map is merged into: read into a new map, then each record merged by id.
    template <class M>
    static void Merged(Json::Members<GameDynamicModel>& m, const char* key, M GameDynamicModel::*map) {
        // The setter takes a complete map by value instead of exposing the held one to the reader,
        // which gives Merge the chance to match records by id. The pointer to member is captured
        // by value, so the lambdas do not depend on a parameter that is gone once this function
        // returns.
        m.Property(
            key, [map](const GameDynamicModel& d) -> const M& { return d.*map; },
            [map](GameDynamicModel& d, M fresh) { d.Merge(d.*map, std::move(fresh)); });
    }
    // Moves the freshly read map into the JSON system, which brings its records into the held map.
    // A failure is logged and goes no further: the setter that calls this returns nothing, so the
    // reader is not told and the load of the reply is not reported as failed on this account.
    template <class M>
    void Merge(M& held, M fresh) {
        Json::JsonStatus status = json->PopulateDictionary(held, std::move(fresh));
        if (!status)
            Platform::Engine::Log::Error("#GameData# Unable to merge the server data: " + status.Error().ToString());
    }
    template <class M>
    static int Count(const M& map) {
        // The interface counts in int while size() is unsigned, hence the explicit cast.
        return static_cast<int>(map.size());
    }
    template <class M>
    std::string Serialize(const M& map, std::string_view what) const {
        return ByIdMaps::Serialize(*json, map, what);
    }

    // Not owned. Used by Merge and Serialize, so it must stay valid for as long as the model is
    // used.
    const Json::IJsonSystem* json;

    // Key into _characters. Its first value equals the id used by the constructor, which is what
    // makes the main character available from the start.
    std::string main_player_id = MainPlayerId;
    ById<TPlayer> _players;
    ById<TCharacter> _characters;
    ById<TItems> _items;
    ById<TBuilding> _buildings;
    ById<TInventory> _inventories;
    ById<TProgress> _progress;
    ById<TQuest> _quests;
    ById<TQuestGroup> _questGroups;
    ById<TStatisticsModel> _statistics;
    ById<TSale> _sales;
    ById<TIncrementalSale> _incrementalSales;
    // Chests and game variables use the framework's own types and have no template parameter, so a
    // concrete game cannot extend these records here.
    ById<ChestDynamicModel> _playerChests;
    ById<ChestDynamicModel> _freeChests;
    ById<GameVariableModel> _gameVariables;
    // These three stay null until a reply sets them, unlike the maps, which are usable while
    // empty.
    std::shared_ptr<TInbox> _inbox;
    std::shared_ptr<TFriend> _friends;
    std::shared_ptr<TSuggestedFriends> _suggestedFriends;
};

} // namespace Tamsel::Core::Game::Base::Model
