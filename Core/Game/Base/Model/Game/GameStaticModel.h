/*
 * Keeps the game's static tables in memory, looks rows up by id and fills itself from bundle
 * texts. A text arrives through UseBundleInCache or SetAndSave, which pass it by way of the cache
 * to Set; Set reads it onto a separate empty model and takes the rows over only when the whole
 * text has been read. VisitSheets names the tables once for reading, clearing and taking over, so
 * these three always cover the same set. The virtual hooks let a derived model with more sheets go
 * through the same path. Lookups of single rows that find nothing report the missing id to
 * analytics.
 */
#pragma once

#include "Core/Game/Base/Model/Game/ById.h"
#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"
#include "Core/Game/Base/Model/Game/GameDataEnvelope.h"
#include "Core/Game/Base/Model/Game/GameStaticModelServices.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/Model/Game/MissingStaticReport.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tamsel::Core::Game::Base::Model {

// The game data of the rule framework: sixteen tables (a checksum list and fifteen sheets) over the given
// row types, each of which derives from the framework's row of its role. Filled only from bundle texts and
// server replies, never row by row: a reply's "gameData" member populates the model in place (every row it
// names is a new object added or put in place of the old one; rows it lacks stay), and a bundle is read
// whole onto an empty model of the same type before any of its rows reaches this one.
template <class TInApps, class TInGames, class TResources, class TCharacters, class TLeveling, class TItems,
          class TBuildings, class TInventory, class TConfig, class TGachaSpin, class TBundle, class TArena,
          class TQuest, class TQuestGroup>
class GameStaticModel : public IGameStaticModel {
    // The getters convert a row pointer to the framework's base type, so each argument has to
    // derive from the row of its role or be that row type itself. A wrong order of template
    // arguments is caught here by role.
    static_assert(std::is_base_of_v<InAppStaticModel, TInApps>);
    static_assert(std::is_base_of_v<InGameStaticModel, TInGames>);
    static_assert(std::is_base_of_v<ResourceStaticModel, TResources>);
    static_assert(std::is_base_of_v<CharacterStaticModel, TCharacters>);
    static_assert(std::is_base_of_v<LevelingStaticModel, TLeveling>);
    static_assert(std::is_base_of_v<ItemStaticModel, TItems>);
    static_assert(std::is_base_of_v<BuildingStaticModel, TBuildings>);
    static_assert(std::is_base_of_v<InventoryStaticModel, TInventory>);
    static_assert(std::is_base_of_v<ConfigurationStaticModel, TConfig>);
    static_assert(std::is_base_of_v<GachaSpinStaticModel, TGachaSpin>);
    static_assert(std::is_base_of_v<BundleModel, TBundle>);
    static_assert(std::is_base_of_v<ArenaStaticModel, TArena>);
    static_assert(std::is_base_of_v<QuestStaticModel, TQuest>);
    static_assert(std::is_base_of_v<QuestGroupStaticModel, TQuestGroup>);

public:
    using Interfaces = Platform::DI::InterfaceList<IGameStaticModel>;

    using Services = GameStaticModelServices;

    // Both initializers read the parameter, not the member of the same name. The signer and
    // preferences pointers are dereferenced at once, so they must be set before a model is built,
    // even one that will only serve for staging.
    explicit GameStaticModel(const Services& services)
        : services(services), cache(*services.signer, *services.preferences) {}
    explicit GameStaticModel(Platform::DI::DiContainer& container) : GameStaticModel(Services::From(container)) {}
    // Rows are shared_ptrs, so a copied model would share them with its source. Staging therefore
    // works with a new empty model and moves between models go through TakeRowsFrom.
    GameStaticModel(const GameStaticModel&) = delete;
    GameStaticModel& operator=(const GameStaticModel&) = delete;

    // A null sheet in a text leaves the sheet as it is.
    static void Describe(Json::Members<GameStaticModel>& m) {
        // The lambda takes the sheet as auto because the tables have different types, and so do
        // their pointers to member.
        VisitSheets([&m](const char* key, auto sheet) { m(key, sheet, Json::IgnoreNull); });
    }

    // The user id lives in the cache object and not in the tables, so Clear and a new bundle leave
    // it as it is.
    std::string LocalUserId() const override { return cache.LocalUserId(); }
    void SetLocalUserId(std::string_view id) override { cache.SetLocalUserId(id); }

    // Returned by value: the list does not follow later changes of the table.
    std::vector<std::string> Crcs() const override { return ByIdMaps::Keys(crcList); }
    std::vector<std::string> InApps() const override { return ByIdMaps::Keys(inApps); }
    std::vector<std::string> InGames() const override { return ByIdMaps::Keys(inGames); }
    std::vector<std::string> Resources() const override { return ByIdMaps::Keys(resources); }
    std::vector<std::string> Characters() const override { return ByIdMaps::Keys(characters); }
    std::vector<std::string> Levelings() const override { return ByIdMaps::Keys(leveling); }
    std::vector<std::string> Items() const override { return ByIdMaps::Keys(items); }
    std::vector<std::string> Buildings() const override { return ByIdMaps::Keys(buildings); }
    std::vector<std::string> Inventories() const override { return ByIdMaps::Keys(inventories); }
    std::vector<std::string> Configurations() const override { return ByIdMaps::Keys(config); }
    std::vector<std::string> GachaSpins() const override { return ByIdMaps::Keys(spins); }
    std::vector<std::string> Bundles() const override { return ByIdMaps::Keys(bundles); }
    std::vector<std::string> Arenas() const override { return ByIdMaps::Keys(arenas); }
    std::vector<std::string> QuestGroups() const override { return ByIdMaps::Keys(questGroups); }
    std::vector<std::string> Quests() const override { return ByIdMaps::Keys(quests); }
    std::vector<std::string> Chests() const override { return ByIdMaps::Keys(chests); }

    // The checksum list holds plain strings rather than row pointers, so it cannot use Find and
    // does the same steps itself. A missing id is reported and gives an empty string.
    std::string GetCrc(const std::string& id) const override {
        auto it = crcList.find(id);
        if (it != crcList.end()) return it->second;
        MissingStaticReport::Send(*services.analytics, "Crc", id);
        return {};
    }
    std::shared_ptr<InAppStaticModel> GetInApp(const std::string& id) const override {
        return Find(inApps, id, "InApp");
    }
    std::shared_ptr<InGameStaticModel> GetInGame(const std::string& id) const override {
        return Find(inGames, id, "InGame");
    }
    std::shared_ptr<ResourceStaticModel> GetResource(const std::string& id) const override {
        return Find(resources, id, "Resource");
    }
    std::shared_ptr<CharacterStaticModel> GetCharacter(const std::string& id) const override {
        return Find(characters, id, "Character");
    }
    // Hands out the whole table by reference, so a caller looks up levels itself and a missing
    // level is not reported from here.
    const ById<LevelingStaticModel>& GetLeveling() const override { return leveling; }
    std::shared_ptr<ItemStaticModel> GetItem(const std::string& id) const override { return Find(items, id, "Item"); }
    std::shared_ptr<BuildingStaticModel> GetBuilding(const std::string& id) const override {
        return Find(buildings, id, "Building");
    }
    std::shared_ptr<InventoryStaticModel> GetInventory(const std::string& id) const override {
        return Find(inventories, id, "Inventory");
    }
    // The configuration is a sheet like the others but is read through one fixed row id. Sheet key
    // and row id are both "config", so in the text the row sits at "config" inside the object
    // "config". Asking before any data has been loaded returns null and sends a report.
    std::shared_ptr<ConfigurationStaticModel> GetConfiguration() const override {
        return Find(config, ConfigurationId, "Configuration");
    }
    std::shared_ptr<GachaSpinStaticModel> GetGachaSpin(const std::string& id) const override {
        return Find(spins, id, "Spin");
    }
    std::shared_ptr<BundleModel> GetBundleModel(const std::string& id) const override {
        return Find(bundles, id, "Bundle");
    }
    std::shared_ptr<ArenaStaticModel> GetArena(const std::string& id) const override {
        return Find(arenas, id, "Arena");
    }
    std::shared_ptr<QuestGroupStaticModel> GetQuestGroup(const std::string& id) const override {
        return Find(questGroups, id, "QuestGroup");
    }
    std::shared_ptr<QuestStaticModel> GetQuest(const std::string& id) const override {
        return Find(quests, id, "Quest");
    }
    std::shared_ptr<ChestStaticModel> GetChest(const std::string& id) const override {
        return Find(chests, id, "Chest");
    }

    // Builds a new list of base pointers on each call; the rows in it are the held ones.
    std::vector<std::shared_ptr<ResourceStaticModel>> GetResourcesArray() const override {
        return ByIdMaps::Values<ResourceStaticModel>(resources);
    }
    // Goes through the resources in table order and returns the id of the first row marked
    // premium, passing over null rows. With "gold" not premium and "gems" premium, the result is
    // "gems". Having none is an ordinary answer here, so it gives nullopt and sends no report.
    std::optional<std::string> GetPremiumResourceId() const override {
        for (const auto& [id, row] : resources)
            if (row && row->premium) return id;
        return std::nullopt;
    }

    void SetCrc(const std::string& id, std::string value) override { crcList.insert_or_assign(id, std::move(value)); }
    // ByIdMaps::Store receives a base pointer for a table of concrete rows, so callers should pass
    // a row created as this model's own row type. The setters below follow the same rule.
    void SetInApp(const std::string& id, std::shared_ptr<InAppStaticModel> row) override {
        ByIdMaps::Store(inApps, id, row);
    }
    void SetInGame(const std::string& id, std::shared_ptr<InGameStaticModel> row) override {
        ByIdMaps::Store(inGames, id, row);
    }
    void SetResource(const std::string& id, std::shared_ptr<ResourceStaticModel> row) override {
        ByIdMaps::Store(resources, id, row);
    }
    void SetCharacter(const std::string& id, std::shared_ptr<CharacterStaticModel> row) override {
        ByIdMaps::Store(characters, id, row);
    }
    void SetLeveling(const std::string& id, std::shared_ptr<LevelingStaticModel> row) override {
        ByIdMaps::Store(leveling, id, row);
    }
    void SetItem(const std::string& id, std::shared_ptr<ItemStaticModel> row) override {
        ByIdMaps::Store(items, id, row);
    }
    void SetBuilding(const std::string& id, std::shared_ptr<BuildingStaticModel> row) override {
        ByIdMaps::Store(buildings, id, row);
    }
    void SetInventory(const std::string& id, std::shared_ptr<InventoryStaticModel> row) override {
        ByIdMaps::Store(inventories, id, row);
    }
    void SetGachaSpin(const std::string& id, std::shared_ptr<GachaSpinStaticModel> row) override {
        ByIdMaps::Store(spins, id, row);
    }
    void SetArena(const std::string& id, std::shared_ptr<ArenaStaticModel> row) override {
        ByIdMaps::Store(arenas, id, row);
    }
    void SetQuestGroup(const std::string& id, std::shared_ptr<QuestGroupStaticModel> row) override {
        ByIdMaps::Store(questGroups, id, row);
    }
    void SetQuest(const std::string& id, std::shared_ptr<QuestStaticModel> row) override {
        ByIdMaps::Store(quests, id, row);
    }
    void SetChest(const std::string& id, std::shared_ptr<ChestStaticModel> row) override {
        ByIdMaps::Store(chests, id, row);
    }

    // The name passed along with each table is its key in VisitSheets; keep the two alike when a
    // sheet is renamed.
    std::string GetSerializedInAppData() const override { return Serialize(inApps, "inApps"); }
    std::string GetSerializedInGameData() const override { return Serialize(inGames, "inGames"); }
    std::string GetSerializedResourceData() const override { return Serialize(resources, "resources"); }
    std::string GetSerializedCharacterData() const override { return Serialize(characters, "characters"); }
    std::string GetSerializedLevelingData() const override { return Serialize(leveling, "leveling"); }
    std::string GetSerializedItemData() const override { return Serialize(items, "items"); }
    std::string GetSerializedBuildingData() const override { return Serialize(buildings, "buildings"); }
    std::string GetSerializedInventoryData() const override { return Serialize(inventories, "inventories"); }
    std::string GetSerializedConfigurationData() const override { return Serialize(config, "config"); }
    std::string GetSerializedGachaSpinData() const override { return Serialize(spins, "spins"); }
    std::string GetSerializedArenaData() const override { return Serialize(arenas, "arenas"); }
    std::string GetSerializedQuestGroupData() const override { return Serialize(questGroups, "questGroups"); }
    std::string GetSerializedQuestData() const override { return Serialize(quests, "quests"); }
    std::string GetSerializedChestData() const override { return Serialize(chests, "chests"); }

    // Reaches only the tables listed in VisitSheets. A derived model with sheets of its own has to
    // override this to empty them too.
    void Clear() override {
        VisitSheets([this](const char*, auto sheet) { (this->*sheet).clear(); });
    }

    // The cache finds the text and calls back with it; the bool from Set tells the cache whether
    // the text could be applied. The lambda captures this, so the model has to be alive when it is
    // called.
    bool UseBundleInCache(const std::string& bundleName, const std::string& crc) override {
        return cache.UseBundleInCache(bundleName, crc, [this](std::string_view content) { return Set(content); });
    }
    // Takes the text from the caller instead of from the cache, and applies it through the same
    // Set, so new and cached bundles meet the same conditions.
    bool SetAndSave(const std::string& bundleName, const std::string& crc, std::string_view content) override {
        return cache.SetAndSave(bundleName, crc, content, [this](std::string_view text) { return Set(text); });
    }

    // The id of the one configuration row.
    static constexpr const char* ConfigurationId = "config";

protected:
    // The hooks of a concrete model, which each model class with sheets of its own overrides: an empty model
    // of its type with the same collaborators, a bundle read onto it, and its rows taken into this model.
    virtual std::unique_ptr<GameStaticModel> CreateEmpty() const { return std::make_unique<GameStaticModel>(services); }
    // Virtual because ReadBundleOnto picks the described members by the static type of its
    // argument, and *this is a GameStaticModel here. Without an override that passes its own type,
    // the extra sheets of a derived model would not be read.
    virtual Json::JsonStatus ReadBundle(std::string_view content, bool& found) {
        return ReadBundleOnto(*this, content, found);
    }
    // The parameter has the base type, but Set passes the result of CreateEmpty, so an override
    // may rely on the type its own CreateEmpty makes. An override still needs this version for the
    // shared sheets, besides taking its own. The staged model is given up afterwards, so its
    // tables need not stay intact.
    virtual void TakeRowsFrom(GameStaticModel& staged) {
        VisitSheets([this, &staged](const char*, auto sheet) { ByIdMaps::TakeEntries(this->*sheet, staged.*sheet); });
    }

    // Reads the "gameData" object of a bundle text onto the model by the model's own type.
    template <class Self>
    static Json::JsonStatus ReadBundleOnto(Self& model, std::string_view content, bool& found) {
        // Only the model is given; the envelope's flag starts as false and turns true once the
        // reader asks for the "gameData" member.
        GameDataEnvelope<Self> envelope{&model};
        Json::JsonStatus status = model.services.json->PopulateObject(content, envelope);
        // Kept apart from the status because a text can be valid JSON and still lack the member:
        // {"other":1} reads without error but leaves this false. It is set whether or not the read
        // succeeded, so callers check both.
        found = envelope.found;
        return status;
    }

    // The type text serves only the report, which names the kind of row that was asked for. The
    // report goes out on each failed lookup, so do not use this to probe for ids that may well be
    // absent.
    template <class Row>
    std::shared_ptr<Row> Find(const ById<Row>& sheet, const std::string& id, std::string_view type) const {
        auto it = sheet.find(id);
        if (it != sheet.end()) return it->second;
        MissingStaticReport::Send(*services.analytics, type, id);
        return nullptr;
    }
    template <class M>
    std::string Serialize(const M& sheet, std::string_view what) const {
        return ByIdMaps::Serialize(*services.json, sheet, what);
    }

    // Held by value and passed on by CreateEmpty, so the staged model works with the same
    // collaborators as this one. The objects behind its pointers have to outlive the model.
    Services services;

    // Maps an id to a checksum text. Its value type differs from that of the row tables, which is
    // why code run by VisitSheets must not assume row pointers.
    Json::OrderedMap<std::string, std::string> crcList;
    ById<TInApps> inApps;
    ById<TInGames> inGames;
    ById<TResources> resources;
    ById<TCharacters> characters;
    // This table and chests use the framework's row type directly, so there is no template
    // parameter for them.
    ById<LevelingStaticModel> leveling;
    ById<TItems> items;
    ById<TBuildings> buildings;
    ById<TInventory> inventories;
    ById<TConfig> config;
    ById<TGachaSpin> spins;
    ById<TBundle> bundles;
    ById<TArena> arenas;
    ById<TQuestGroup> questGroups;
    ById<TQuest> quests;
    ById<ChestStaticModel> chests;

private:
    // The sixteen tables with their JSON keys, for whatever treats them all alike.
    template <class Visit>
    static void VisitSheets(Visit&& visit) {
        // A new shared sheet needs its line here; that alone makes Describe read it, Clear empty
        // it and TakeRowsFrom carry it over. If it were left out, the sheet would be skipped in
        // all three without a compile error.
        visit("crcList", &GameStaticModel::crcList);
        visit("inApps", &GameStaticModel::inApps);
        visit("inGames", &GameStaticModel::inGames);
        visit("resources", &GameStaticModel::resources);
        visit("characters", &GameStaticModel::characters);
        visit("leveling", &GameStaticModel::leveling);
        visit("items", &GameStaticModel::items);
        visit("buildings", &GameStaticModel::buildings);
        visit("inventories", &GameStaticModel::inventories);
        visit("config", &GameStaticModel::config);
        visit("spins", &GameStaticModel::spins);
        visit("bundles", &GameStaticModel::bundles);
        visit("arenas", &GameStaticModel::arenas);
        visit("questGroups", &GameStaticModel::questGroups);
        visit("quests", &GameStaticModel::quests);
        visit("chests", &GameStaticModel::chests);
    }

    // Applies a bundle text: read whole onto an empty model first, so that a text that does not read leaves
    // this model as it was.
    bool Set(std::string_view content) {
        // A virtual call, so the staged model has the concrete type of this one and can hold its
        // extra sheets.
        std::unique_ptr<GameStaticModel> staged = CreateEmpty();
        bool found = false;
        Json::JsonStatus status = staged->ReadBundle(content, found);
        // Two separate failures: the text did not read, or it read but had no "gameData". The
        // second would otherwise pass as success with nothing loaded.
        if (!status || !found) {
            Platform::Engine::Log::Error(
                std::string("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ") +
                (status ? "the text holds no \"gameData\" object" : status.Error().ToString()));
            return false;
        }
        // Reached only after a complete read. No Clear comes before it, so this function does not
        // itself empty the held tables before the new rows arrive.
        TakeRowsFrom(*staged);
        return true;
    }

    // Private, so derived models reach it only through the public bundle and user id methods. The
    // staged model has a cache object of its own, which Set does not use.
    GameDataBundleCache cache;
};

} // namespace Tamsel::Core::Game::Base::Model
