/*
 * Turns the records of the game models into live objects and registers them by id in one store per
 * kind. Inject keeps pointers to what the container resolves, and DoStart relies on them, so
 * Inject must come first. DoStart empties the stores, refills them kind by kind, has the sales
 * system refresh and completes. Buildings, items and inventories share FillFromRecords, while the
 * other kinds have loops of their own because they are built differently. In each pass the
 * references are resolved after the loop, when its objects are registered.
 */
#include "BaseGame/Task/TaskInitWarehouses.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Game {

using namespace Core::Game::Base::Model;
using namespace Core::Game::Base::System;
using Platform::Engine::Log;

namespace {

// For a building b1 with template HUT the text begins: The building b1 has no static row "HUT".
void ReportMissingRow(std::string_view what, const std::string& id, const std::string& templateId) {
    Log::Warning("#Warehouse# The " + std::string(what) + " " + id + " has no static row \"" + templateId +
                 "\"; it is left out of its warehouse");
}

// For each id of the dynamic model's map: its record, the record's static row, an object the factory makes of
// the two (initialised with them once more when asked), registered under the id; then the retries of what
// could not be linked yet.
template <class T, class Record, class Row>
void FillFromRecords(TaskInitWarehouses::Store<T>& store, const std::vector<std::string>& ids,
                     const IGameDynamicModel& dynamicModel,
                     std::shared_ptr<Record> (IGameDynamicModel::*getRecord)(const std::string&) const,
                     const IGameStaticModel& staticModel,
                     std::shared_ptr<Row> (IGameStaticModel::*getRow)(const std::string&) const,
                     typename T::Factory& factory, bool initAgain, std::string_view what) {
    for (const std::string& id : ids) {
        const std::shared_ptr<Record> record = (dynamicModel.*getRecord)(id);
        if (!record) continue;
        // The record is read first because its templateId is the key of the static row; the id
        // itself names the single object, not its kind.
        const std::shared_ptr<Row> row = (staticModel.*getRow)(record->templateId);
        if (!row) {
            ReportMissingRow(what, id, record->templateId);
            // One missing row costs one object; the loop goes on with the remaining ids.
            continue;
        }
        // The object shares the record with the dynamic model, so a later reply that updates the
        // record in place reaches it too.
        std::shared_ptr<T> object = factory.Create(row, record);
        if (initAgain) object->Init(row, record);
        store.Register(id, std::move(object));
    }
    // Stands after the loop so that an object can refer to one registered later in the same pass.
    store.ResolvePending();
}

} // namespace

// The task keeps plain pointers and owns none of these objects, so they must outlive it.
void TaskInitWarehouses::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _gameDynamicModel = &container.Resolve<IGameDynamicModel>();
    _gameStaticModel = &container.Resolve<IGameStaticModel>();
    _buildingsWarehouse = &container.Resolve<Store<Building>>();
    _characterWarehouse = &container.Resolve<Store<Character>>();
    _inventoryWarehouse = &container.Resolve<Store<Inventory>>();
    _itemsWarehouse = &container.Resolve<Store<Item>>();
    _playerWarehouse = &container.Resolve<Store<Player>>();
    _arenasWarehouse = &container.Resolve<Store<Arena>>();
    _incrementalSalesWarehouse = &container.Resolve<Store<IIncrementalSale>>();
    _chestWarehouse = &container.Resolve<Store<ChestModel>>();
    _salesSystem = &container.Resolve<Core::InApp::ISalesSystem>();
    _incrementalSaleFactory = &container.Resolve<IncrementalSale::Factory>();
    _characterFactory = &container.Resolve<CharacterFactory>();
    _chestFactory = &container.Resolve<ChestFactory>();
    _buildingFactory = &container.Resolve<Building::Factory>();
    _itemFactory = &container.Resolve<Item::Factory>();
    _inventoryFactory = &container.Resolve<Inventory::Factory>();
}

void TaskInitWarehouses::DoStart() {
    // The incremental-sale and chest stores too: a second run would otherwise keep the objects of the first
    // one, bound to records that the newer replies have replaced, and refuse the new ones as duplicates.
    _buildingsWarehouse->Clear();
    _inventoryWarehouse->Clear();
    _itemsWarehouse->Clear();
    _playerWarehouse->Clear();
    _arenasWarehouse->Clear();
    _incrementalSalesWarehouse->Clear();
    _chestWarehouse->Clear();

    // Refilling starts once the stores above are empty, so no new object meets an old one under
    // the same id.
    InitBuildings();
    InitItems();
    InitInventories();
    // The character store is not among those emptied above, because this call empties it itself.
    InitCharacterWarehouse(*_gameDynamicModel, *_gameStaticModel, *_characterWarehouse, *_characterFactory);
    InitPlayers();
    InitArenas();
    InitIncrementalSales();
    InitChests();
    // Follows the filling of the stores, and Complete comes last so that the step does not count
    // as done while they are partly filled.
    _salesSystem->RefreshWarehouses();
    Complete();
}

void TaskInitWarehouses::InitBuildings() {
    // T is deduced from the store, and the two getter pointers fix the record and row types. Both
    // models name their getter GetBuilding; the class in front selects the one meant.
    FillFromRecords(*_buildingsWarehouse, _gameDynamicModel->Buildings(), *_gameDynamicModel,
                    &IGameDynamicModel::GetBuilding, *_gameStaticModel, &IGameStaticModel::GetBuilding,
                    *_buildingFactory, true, "building");
}

void TaskInitWarehouses::InitItems() {
    FillFromRecords(*_itemsWarehouse, _gameDynamicModel->Items(), *_gameDynamicModel, &IGameDynamicModel::GetItem,
                    *_gameStaticModel, &IGameStaticModel::GetItem, *_itemFactory, true, "item");
}

void TaskInitWarehouses::InitInventories() {
    // The false leaves out the second Init that buildings and items get; the factory's Create is
    // enough here.
    FillFromRecords(*_inventoryWarehouse, _gameDynamicModel->Inventories(), *_gameDynamicModel,
                    &IGameDynamicModel::GetInventory, *_gameStaticModel, &IGameStaticModel::GetInventory,
                    *_inventoryFactory, false, "inventory");
}

// Works on its arguments alone, not on the task's fields, and empties the store before filling it.
void TaskInitWarehouses::InitCharacterWarehouse(const IGameDynamicModel& dynamicModel,
                                                const IGameStaticModel& staticModel,
                                                Store<Character>& characterWarehouse,
                                                CharacterFactory& characterFactory) {
    characterWarehouse.Clear();
    for (const std::string& id : dynamicModel.Characters())
        InitCharacter(dynamicModel.GetCharacter(id), staticModel, characterWarehouse, characterFactory);
    // The main character is not in the list of Characters(), so it needs a call of its own.
    InitCharacter(dynamicModel.GetMainCharacter(), staticModel, characterWarehouse, characterFactory);
    characterWarehouse.ResolvePending();
}

void TaskInitWarehouses::InitCharacter(const std::shared_ptr<CharacterDynamicModel>& record,
                                       const IGameStaticModel& staticModel, Store<Character>& characterWarehouse,
                                       CharacterFactory& characterFactory) {
    if (!record) return;
    // The main character's record has no id until a reply has filled it.
    if (record->id.empty()) {
        Log::Warning("#Warehouse# A character record without an id (template \"" + record->templateId +
                     "\") is left out of its warehouse");
        return;
    }
    std::shared_ptr<CharacterStaticModel> row = staticModel.GetCharacter(record->templateId);
    if (!row) {
        ReportMissingRow("character", record->id, record->templateId);
        return;
    }
    // Registered under the record's own id, not its key in the map: the main character is found as
    // MAIN_PLAYER-index10001, say, not as MAIN_PLAYER.
    characterWarehouse.Register(record->id, characterFactory.Create(std::move(row), record));
}

void TaskInitWarehouses::InitPlayers() {
    for (const std::string& id : _gameDynamicModel->Players()) {
        // A player has no static row and no factory; Init with the record is all it needs before
        // it is registered.
        auto player = std::make_shared<Player>();
        player->Init(_gameDynamicModel->GetPlayer(id));
        _playerWarehouse->Register(id, std::move(player));
    }
    _playerWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitArenas() {
    // Arenas come from the static model alone: the ids and the rows have the same source, and no
    // reply record is involved.
    for (const std::string& id : _gameStaticModel->Arenas())
        _arenasWarehouse->Register(id, std::make_shared<Arena>(_gameStaticModel->GetArena(id)));
    _arenasWarehouse->ResolveAllReferences();
}

void TaskInitWarehouses::InitIncrementalSales() {
    for (const std::string& id : _gameDynamicModel->IncrementalSales()) {
        std::shared_ptr<IncrementalSaleDynamicModel> record = _gameDynamicModel->GetIncrementalSale(id);
        if (!record) continue;
        std::shared_ptr<IIncrementalSale> sale = _incrementalSaleFactory->Create();
        // The factory makes a sale without data, so it must get its record before it is
        // registered.
        sale->AssociateWith(std::move(record));
        _incrementalSalesWarehouse->Register(id, std::move(sale));
    }
    _incrementalSalesWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitChests() {
    // Player chests and free chests go into one store, and the retries wait until both lists are
    // done.
    for (const std::string& id : _gameDynamicModel->PlayerChests()) InitChest(_gameDynamicModel->GetPlayerChest(id));
    for (const std::string& id : _gameDynamicModel->FreeChests()) InitChest(_gameDynamicModel->GetFreeChest(id));
    _chestWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitChest(const std::shared_ptr<ChestDynamicModel>& record) {
    if (!record) return;
    // A chest without a static row is skipped, as its system would not know it.
    std::shared_ptr<ChestStaticModel> row = _gameStaticModel->GetChest(record->templateId);
    if (!row) return;
    std::shared_ptr<ChestModel> chest = _chestFactory->Create();
    // Create takes no arguments, so the record and the row arrive through Init, ahead of
    // registration.
    chest->Init(record, std::move(row));
    _chestWarehouse->Register(record->id, std::move(chest));
}

} // namespace Tamsel::Game
