#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/System/ISale.h"
#include "Core/Game/Base/System/Sale.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/InApp/ISalesSystem.h"
#include "Platform/DI/Lifecycle.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}

namespace Tamsel::Core::InApp {

// PLACEHOLDER for the sales system: the rebuild of the sales store. Each sale of the dynamic data becomes a
// sale object, registered under its id and made the player's current sale in turn (the preference
// "CURRENT_SALE"; a design event named with the sale's id, categories "Sales" and "Assigned", whenever the
// stored id differs); then every sale is linked to its in-app row.
class SalesSystem : public ISalesSystem {
public:
    using Interfaces = Platform::DI::InterfaceList<ISalesSystem>;

    static constexpr const char* CurrentSaleKey = "CURRENT_SALE";

    void Inject(Platform::DI::DiContainer& container);

    void RefreshWarehouses() override;
    // Nothing yet: the sales' purchases come with the sales system.
    void Initialize() override {}

private:
    void AssignSale(const std::string& saleId);

    Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>* sales = nullptr;
    Game::Base::System::Sale::Factory* saleFactory = nullptr;
    const Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr;
    Platform::Engine::Preferences* preferences = nullptr;
    Analytics::IAnalyticsProvider* analytics = nullptr;
};

} // namespace Tamsel::Core::InApp
