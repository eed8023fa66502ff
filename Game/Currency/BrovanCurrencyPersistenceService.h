#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencySaveModel.h"
#include "packages/currency/Runtime/Secondary/ICurrencyPersistenceService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Save {
class ISaveService;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Game::Currency {

// The currencies' part of the save root ("currencies", one record per soft currency): the whole map for the save
// generator and loader, and one currency's record for its controller.
class BrovanCurrencyPersistenceService
    : public Tamsel::Currency::ICurrencyPersistenceService<Brovan::Currency::BrovanCurrencySaveModel>,
      public IPersistentDataPort<CurrenciesPersistentData> {
public:
    BrovanCurrencyPersistenceService(Save::ISaveService& saveService, Brovan::Currency::ICurrencyService& currencies)
        : saveService(saveService), currencies(currencies) {}
    explicit BrovanCurrencyPersistenceService(Platform::DI::DiContainer& container);

    std::optional<Brovan::Currency::BrovanCurrencySaveModel> LoadCurrency(const std::string& currencyType) override;
    void SaveCurrency(const Brovan::Currency::BrovanCurrencySaveModel& record) override;

    std::optional<CurrenciesPersistentData> GeneratePersistentData() override;
    void LoadPersistentData(const std::optional<CurrenciesPersistentData>& records) override;

private:
    Save::ISaveService& saveService;
    Brovan::Currency::ICurrencyService& currencies;
};

} // namespace Tamsel::Brovan::Game::Currency
