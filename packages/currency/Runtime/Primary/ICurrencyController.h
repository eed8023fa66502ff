#pragma once

#include <string>

namespace Tamsel::Currency {

// One soft currency. Every change names an item type and an item id, which the counters and the analytics carry.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;

    virtual const std::string& CurrencyType() const = 0;
    // Adds the amount, trimmed to the room left under the capacity while the balance is within it.
    virtual void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                           const std::string& tag) = 0;
    virtual bool CanAffordCurrencyPrice(double amount) const = 0;
    // False, and nothing changes, when the amount is above the balance.
    virtual bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                             const std::string& tag) = 0;
    // Empties the balance, then adds the amount as an add of item type and id "SET".
    virtual void SetAmount(double amount, const std::string& tag) = 0;
    virtual double GetAmount() const = 0;
    virtual double GetAmountPending() const = 0;
    virtual void SetAmountPending(double amount) = 0;
    virtual double GetAccumulatedAmount() const = 0;
    virtual double GetLifeTimeAmount() const = 0;
    // Balance, pending and accumulated to 0; the lifetime amount stays.
    virtual void ResetCurrency() = 0;
    // Through the persistence port.
    virtual void Load() = 0;
    virtual void Save() = 0;
    // Analytics are sent unless turned off here.
    virtual void SetSendAnalytics(bool send) = 0;
};

} // namespace Tamsel::Currency
