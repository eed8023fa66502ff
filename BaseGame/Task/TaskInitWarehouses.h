#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/System/Arena.h"
#include "Core/Game/Base/System/Building.h"
#include "Core/Game/Base/System/Character.h"
#include "Core/Game/Base/System/ChestFactory.h"
#include "Core/Game/Base/System/ChestModel.h"
#include "Core/Game/Base/System/ICharacterFactory.h"
#include "Core/Game/Base/System/IIncrementalSale.h"
#include "Core/Game/Base/System/IncrementalSale.h"
#include "Core/Game/Base/System/Inventory.h"
#include "Core/Game/Base/System/Item.h"
#include "Core/Game/Base/System/Player.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/InApp/ISalesSystem.h"
#include "Core/Game/Tasks/Task.h"

#include <memory>

namespace Tamsel::Game {

// The start-up step that fills the stores of buildings, items, inventories, characters, players, arenas,
// incremental sales and chests from the dynamic and static game models, has the sales system rebuild the
// sales store, and completes. Every store it fills is emptied first, so that running it again (after a
// restart) leaves nothing of the first run. A record whose static row is missing, or a character record
// without an id, is skipped with a warning.
class TaskInitWarehouses : public Core::Task {
public:
    using CharacterFactory =
        Core::Game::Base::System::ICharacterFactory<Core::Game::Base::System::Character,
                                                    Core::Game::Base::Model::CharacterStaticModel,
                                                    Core::Game::Base::Model::CharacterDynamicModel>;
    template <class T>
    using Store = Core::Game::Base::Warehouses::IWarehouse<T>;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;

private:
    void InitBuildings();
    void InitItems();
    void InitInventories();
    void InitCharacterWarehouse(const Core::Game::Base::Model::IGameDynamicModel& dynamicModel,
                                const Core::Game::Base::Model::IGameStaticModel& staticModel,
                                Store<Core::Game::Base::System::Character>& characterWarehouse,
                                CharacterFactory& characterFactory);
    void InitCharacter(const std::shared_ptr<Core::Game::Base::Model::CharacterDynamicModel>& record,
                       const Core::Game::Base::Model::IGameStaticModel& staticModel,
                       Store<Core::Game::Base::System::Character>& characterWarehouse,
                       CharacterFactory& characterFactory);
    void InitPlayers();
    void InitArenas();
    void InitIncrementalSales();
    void InitChests();
    void InitChest(const std::shared_ptr<Core::Game::Base::Model::ChestDynamicModel>& record);

    const Core::Game::Base::Model::IGameDynamicModel* _gameDynamicModel = nullptr;
    const Core::Game::Base::Model::IGameStaticModel* _gameStaticModel = nullptr;
    Store<Core::Game::Base::System::Building>* _buildingsWarehouse = nullptr;
    Store<Core::Game::Base::System::Character>* _characterWarehouse = nullptr;
    Store<Core::Game::Base::System::Inventory>* _inventoryWarehouse = nullptr;
    Store<Core::Game::Base::System::Item>* _itemsWarehouse = nullptr;
    Store<Core::Game::Base::System::Player>* _playerWarehouse = nullptr;
    Store<Core::Game::Base::System::Arena>* _arenasWarehouse = nullptr;
    Store<Core::Game::Base::System::IIncrementalSale>* _incrementalSalesWarehouse = nullptr;
    Store<Core::Game::Base::System::ChestModel>* _chestWarehouse = nullptr;
    Core::InApp::ISalesSystem* _salesSystem = nullptr;
    Core::Game::Base::System::IncrementalSale::Factory* _incrementalSaleFactory = nullptr;
    CharacterFactory* _characterFactory = nullptr;
    Core::Game::Base::System::ChestFactory* _chestFactory = nullptr;
    Core::Game::Base::System::Building::Factory* _buildingFactory = nullptr;
    Core::Game::Base::System::Item::Factory* _itemFactory = nullptr;
    Core::Game::Base::System::Inventory::Factory* _inventoryFactory = nullptr;
};

} // namespace Tamsel::Game
