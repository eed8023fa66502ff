/*
 * Test doubles for code that pays with money: a controller over a plain number, and a service that
 * hands out that same controller. A test sets the balance, runs its code against the service, then
 * reads the amount and the list of spends. Loading, saving, pending amounts and analytics do
 * nothing here.
 */
#pragma once

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Currency::Testing {

// The money alone, recording each spend as "<amount> <item type>/<item id>" (refused ones too).
class Money : public Tamsel::Currency::ICurrencyController {
public:
    explicit Money(double amount) : amount(amount) {}
    const std::string& CurrencyType() const override { return type; }
    void AddAmount(double value, const std::string&, const std::string&, const std::string&) override {
        // No capacity applies: the whole value goes onto the balance.
        amount += value;
    }
    bool CanAffordCurrencyPrice(double value) const override { return value <= amount; }
    bool SpendAmount(double value, const std::string& itemType, const std::string& itemId,
                     const std::string&) override {
        // Recorded before the balance is checked, so that refused spends show up too. The cast
        // drops the fraction: with 100 held, spending 30.5 on "staff"/"clerk" records "30
        // staff/clerk" and leaves 69.5.
        spends.push_back(std::to_string(static_cast<int>(value)) + " " + itemType + "/" + itemId);
        if (value > amount) return false;
        amount -= value;
        return true;
    }
    void SetAmount(double value, const std::string&) override { amount = value; }
    double GetAmount() const override { return amount; }
    double GetAmountPending() const override { return 0; }
    void SetAmountPending(double) override {}
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 0; }
    void ResetCurrency() override {}
    void Load() override {}
    void Save() override {}
    void SetSendAnalytics(bool) override {}

    std::string type = "money";
    double amount;
    // In call order; nothing here clears it between steps of a test.
    std::vector<std::string> spends;
};

// A currency service of the money alone.
class Currencies : public Tamsel::Brovan::Currency::ICurrencyService {
public:
    explicit Currencies(Money& money) : money(money) {}
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Tamsel::Brovan::Currency::CurrenciesSaveData&) override {}
    Tamsel::Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    // Ignores the type: a lookup of another currency gives the money as well.
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return &money; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
    // Null, as are the two below, so code under test must cope without premium currencies.
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }
    // Borrowed: the test owns it and must keep it alive as long as this service.
    Money& money;
};

} // namespace Tamsel::Brovan::Currency::Testing
