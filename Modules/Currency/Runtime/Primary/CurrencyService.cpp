/*
 * Holds one controller per soft currency, looked up by type, beside three premium controllers made
 * by the same factory. Initialize must run before a load, since a record finds its place only
 * through an existing controller; a record without one is put aside and goes back out with the
 * next save. Premium balances take no part in loading or saving here.
 */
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
    // A second Initialize starts from an empty list: the old soft controllers, and pointers given
    // out to them, end here.
    controllers.clear();
    for (const std::string& type : resources.GetResourceTypes()) {
        if (Find(type)) continue; // one controller per type
        std::unique_ptr<BrovanCurrencyController> controller = factory.CreateCurrencyController(type);
        if (!controller) {
            Platform::Engine::Log::Error("#Currency# No controller could be made for the currency " + type);
            continue;
        }
        BrovanCurrencyController& made = *controllers.emplace_back(std::move(controller));
        // A record loaded later replaces this starting balance; a currency without a record keeps
        // it.
        made.SetAmount(resources.GetInitialAmount(type), "");
    }
}

// Pointers from the getters are invalid after this, and the getters return null until the next
// Initialize.
void CurrencyService::Dispose() {
    controllers.clear();
    unplaced.clear();
    gems.reset();
    tokens.reset();
    investigators.reset();
}

void CurrencyService::LoadPersistentData(const CurrenciesSaveData& records) {
    unplaced.clear();
    for (const auto& [type, saved] : records) {
        BrovanCurrencyController* controller = Find(type);
        if (!controller) {
            // Its resource row is gone from the game data: the amount waits in the save for the row to return.
            Platform::Engine::Log::Warning("#Currency# The saved currency " + type +
                                           " has no resource row: it is kept in the save as it is.");
            unplaced[type] = saved;
            continue;
        }
        // Changed on a copy, as the map is const. The model takes its type from the record, so a
        // wrong type inside it would rename the controller and Find would miss it under its
        // resource type.
        BrovanCurrencySaveModel record = saved;
        record.currencyType = controller->CurrencyType(); // the map's key names the currency
        controller->LoadPersistentData(record);
    }
}

CurrenciesSaveData CurrencyService::GeneratePersistentData() const {
    // Starts from the records put aside and writes the live ones over them: with "old" aside and
    // "money" live, the save holds both.
    CurrenciesSaveData records = unplaced;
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
