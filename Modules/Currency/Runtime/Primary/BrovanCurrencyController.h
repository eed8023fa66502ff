#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyModel.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyModelConversor.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencySaveModel.h"
#include "packages/currency/Runtime/Primary/CurrencyAnalyticsService.h"
#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/currency/Runtime/Secondary/ICurrencyPersistenceService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Currency {
class ICurrencyEventListener;
class ICurrencyStatistic;
} // namespace Tamsel::Currency

namespace Tamsel::Brovan::Currency {

// One soft currency of the game, capped by its capacity service. The one door for its changes: each add and
// spend tells the listener, the counters and the analytics with its item type and id. An amount that is not a
// number, infinite or negative is refused, logged, and changes nothing.
class BrovanCurrencyController : public Tamsel::Currency::ICurrencyController {
public:
    using Persistence = Tamsel::Currency::ICurrencyPersistenceService<BrovanCurrencySaveModel>;

    BrovanCurrencyController(std::string currencyType,
                             std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity);
    // The listener, the counters, the persistence port and the analytics provider.
    void Inject(Platform::DI::DiContainer& container);

    const std::string& CurrencyType() const override { return model.currencyType; }
    void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                   const std::string& tag) override;
    // An amount the door refuses (not a number, infinite, negative) is never affordable.
    bool CanAffordCurrencyPrice(double amount) const override;
    bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                     const std::string& tag) override;
    void SetAmount(double amount, const std::string& tag) override;
    double GetAmount() const override { return model.amount; }
    double GetAmountPending() const override { return model.amountPending; }
    void SetAmountPending(double amount) override { model.amountPending = amount; }
    double GetAccumulatedAmount() const override { return model.accumulatedAmount; }
    double GetLifeTimeAmount() const override { return model.lifetimeAmount; }
    void ResetCurrency() override;
    void Load() override;
    void Save() override;
    void SetSendAnalytics(bool send) override { analytics.SetSendAnalytics(send); }

    // The save record of the model now, and a saved record taken as the model.
    BrovanCurrencySaveModel GeneratePersistentData() const;
    void LoadPersistentData(const BrovanCurrencySaveModel& record);

    const Tamsel::Currency::ICurrencyCapacityService& CapacityService() const { return *capacity; }

    // What this session added and spent, by item type and item id (a set balance is not counted): the money
    // account a run reports. Not saved.
    using Ledger = std::map<std::pair<std::string, std::string>, double>;
    const Ledger& Added() const { return addedByItem; }
    const Ledger& Spent() const { return spentByItem; }

private:
    // Whether the door takes the amount; logs the refusal.
    bool Takes(double amount, const char* operation, const std::string& itemType, const std::string& itemId) const;

    BrovanCurrencyModel model;
    std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity;
    Tamsel::Currency::CurrencyAnalyticsService analytics;
    Tamsel::Currency::ICurrencyEventListener* listener = nullptr;
    Tamsel::Currency::ICurrencyStatistic* statistic = nullptr;
    Persistence* persistence = nullptr;
    BrovanCurrencyModelConversor conversor;
    Ledger addedByItem, spentByItem;
};

} // namespace Tamsel::Brovan::Currency
