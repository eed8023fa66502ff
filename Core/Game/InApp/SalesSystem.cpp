#include "Core/Game/InApp/SalesSystem.h"

#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

#include <memory>

namespace Tamsel::Core::InApp {

void SalesSystem::Inject(Platform::DI::DiContainer& container) {
    sales = &container.Resolve<Game::Base::Warehouses::IWarehouse<Game::Base::System::ISale>>();
    saleFactory = &container.Resolve<Game::Base::System::Sale::Factory>();
    dynamicModel = &container.Resolve<Game::Base::Model::IGameDynamicModel>();
    preferences = &container.Resolve<Platform::Engine::Preferences>();
    analytics = &container.Resolve<Analytics::IAnalyticsProvider>();
}

void SalesSystem::RefreshWarehouses() {
    sales->Clear();
    for (const std::string& id : dynamicModel->Sales()) {
        std::shared_ptr<Game::Base::Model::SaleDynamicModel> record = dynamicModel->GetSale(id);
        if (!record) continue;
        std::shared_ptr<Game::Base::System::ISale> sale = saleFactory->Create();
        sale->AssociateWith(std::move(record));
        sales->Register(id, std::move(sale));
        AssignSale(id);
    }
    sales->ResolveAllReferences();
}

void SalesSystem::AssignSale(const std::string& saleId) {
    if (preferences->GetString(CurrentSaleKey) == saleId) return;
    analytics->SendEvent(Analytics::DesignEvent(saleId, {}, {"Sales", "Assigned"}));
    preferences->SetString(CurrentSaleKey, saleId);
}

} // namespace Tamsel::Core::InApp
