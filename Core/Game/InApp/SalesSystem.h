#pragma once

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/System/ISale.h"
#include "Core/Game/Base/System/Sale.h"
#include "Core/Game/Base/Warehouses/IWarehouse.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/ISalesSystem.h"
#include "Platform/DI/Lifecycle.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
class IFunnelSystem;
} // namespace Tamsel::Analytics
namespace Tamsel::Core {
class CallBase;
class CallFactory;
class RestartManager;
} // namespace Tamsel::Core
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Core::InApp {

// The sales store and the purchase of a sale. Each sale of the dynamic data becomes a sale object, registered
// under its id and made the player's current sale in turn (the preference "CURRENT_SALE"; a design event
// "Assigned" whenever the stored id differs); then every sale is linked to its in-app row.
//
// A purchase buys the row's store product, then proves it to the server with "Sales/Purchase". As for
// "Buy/InApp", the store purchase is confirmed only once the server granted it or refused it for good; else it
// stays with the store, which hands it back at the next start to the in-app system, which sends it as
// "Buy/InApp" (the server redeems a receipt once, whichever route carries it).
class SalesSystem : public ISalesSystem {
public:
    using Interfaces = Platform::DI::InterfaceList<ISalesSystem>;

    static constexpr const char* CurrentSaleKey = "CURRENT_SALE";
    static constexpr const char* Screen = "SALE";

    void Inject(Platform::DI::DiContainer& container);

    void Purchase(const std::string& saleId, OnSalePurchased onSuccess, OnDone onFailure) override;
    void Refresh(OnDone onSuccess, OnDone onFailure) override;
    void RefreshWarehouses() override;
    void Initialize() override { lastOperationError = EError::NONE; }
    EError LastOperationError() const override { return lastOperationError; }
    int LastServerErrorCode() const override { return lastServerErrorCode; }

private:
    struct Order;

    void AssignSale(const std::string& saleId);
    void RemoveAllSales();
    void StoreAnswered(const std::shared_ptr<Order>& order, PURCHASE_RESULT result);
    void SendPurchaseSale(const std::shared_ptr<Order>& order);
    void Fail(Order& order, EError error);
    void SendPurchaseAnalytics(const Order& order) const;
    void SendFailureAnalytics(const std::string& saleId, EError error) const;
    void SwitchInactivityCheck(bool off);
    RestartManager* Restarts();
    INativeInAppSystem* Store();

    Platform::DI::DiContainer* container = nullptr;
    Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>* sales = nullptr;
    Game::Base::System::Sale::Factory* saleFactory = nullptr;
    Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr;
    Platform::Engine::Preferences* preferences = nullptr;
    Analytics::IAnalyticsProvider* analytics = nullptr;
    CallFactory* callFactory = nullptr;
    INativeInAppSystem* store = nullptr;
    RestartManager* restartManager = nullptr;
    const User::UserModel* player = nullptr;
    const Analytics::IFunnelSystem* funnel = nullptr;

    EError lastOperationError = EError::NONE;
    int lastServerErrorCode = 0;
    // Store purchases of this system still open; the inactivity check is off while there is one.
    int storePurchasesOpen = 0;
    // Callbacks of calls and of the store check it: they may come after this system is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Core::InApp
