#include "Modules/Currency/Runtime/Primary/CurrencyService.h"

#include "Modules/Currency/Runtime/Secondary/ICurrencyControllerFactory.h"
#include "Modules/Currency/Runtime/Secondary/IResourceStaticModelService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Currency {

CurrencyService::CurrencyService(Platform::DI::DiContainer& container)
    : CurrencyService(container.Resolve<ICurrencyControllerFactory>(),
                      container.Resolve<IResourceStaticModelService>()) {}

void CurrencyService::Initialize() {
    gems = factory.CreateGemsController();
    tokens = factory.CreateLawyerTokenController();
    investigators = factory.CreateInvestigatorsCurrencyController();
    controllers.clear();
    for (const std::string& type : resources.GetResourceTypes()) {
        if (Find(type)) continue; // one controller per type
        std::unique_ptr<BrovanCurrencyController> controller = factory.CreateCurrencyController(type);
        if (!controller) {
            Platform::Engine::Log::Error("#Currency# No controller could be made for the currency " + type);
            continue;
        }
        BrovanCurrencyController& made = *controllers.emplace_back(std::move(controller));
        made.SetAmount(resources.GetInitialAmount(type), "");
    }
}

void CurrencyService::Dispose() {
    controllers.clear();
    gems.reset();
    tokens.reset();
    investigators.reset();
}

void CurrencyService::LoadPersistentData(const CurrenciesSaveData& records) {
    for (const auto& controller : controllers) {
        auto it = records.find(controller->CurrencyType());
        if (it == records.end()) continue;
        BrovanCurrencySaveModel record = it->second;
        record.currencyType = controller->CurrencyType(); // the map's key names the currency
        controller->LoadPersistentData(record);
    }
}

CurrenciesSaveData CurrencyService::GeneratePersistentData() const {
    CurrenciesSaveData records;
    for (const auto& controller : controllers)
        records[controller->CurrencyType()] = controller->GeneratePersistentData();
    return records;
}

Tamsel::Currency::ICurrencyController* CurrencyService::GetCurrencyController(const std::string& currencyType) {
    return Find(currencyType);
}

BrovanCurrencyController* CurrencyService::Find(const std::string& currencyType) const {
    for (const auto& controller : controllers)
        if (controller->CurrencyType() == currencyType) return controller.get();
    return nullptr;
}

} // namespace Tamsel::Brovan::Currency
