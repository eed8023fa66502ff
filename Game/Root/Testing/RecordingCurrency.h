/*
 * Plays a currency service that knows only money. The service hands out its one money controller,
 * by type or directly, and each AddAmount on it becomes one line in the same trace. No sum is
 * kept, so the balance reads 0 and spending fails whatever was added before.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Money that records what is added as "money <amount> <item type> <item id> [<tag>]" and holds nothing.
struct RecordingMoney : Tamsel::Currency::ICurrencyController {
    // The name is fixed here, so entries begin with "money" and not with the name of the currency
    // service that owns this controller.
    explicit RecordingMoney(CallTrace& calls) : part(calls, "money") {}
    const std::string& CurrencyType() const override { return type; }
    void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                   const std::string& tag) override {
        // The cast drops the fraction, so 12.9 is written as 12 and amounts below 1 as 0. An empty
        // tag adds nothing, not even the space before it.
        part.Record(std::to_string(static_cast<long long>(amount)) + " " + itemType + " " + itemId +
                    (tag.empty() ? "" : " " + tag));
    }
    // False even for a price of 0, in step with SpendAmount, which refuses without recording the
    // attempt.
    bool CanAffordCurrencyPrice(double) const override { return false; }
    bool SpendAmount(double, const std::string&, const std::string&, const std::string&) override { return false; }
    void SetAmount(double, const std::string&) override {}
    double GetAmount() const override { return 0; }
    double GetAmountPending() const override { return 0; }
    void SetAmountPending(double) override {}
    double GetAccumulatedAmount() const override { return 0; }
    double GetLifeTimeAmount() const override { return 0; }
    void ResetCurrency() override {}
    void Load() override {}
    void Save() override {}
    void SetSendAnalytics(bool) override {}
    TracePart part;
    // A member because CurrencyType returns a reference to it. GetCurrencyController compares
    // against the same string.
    std::string type = "money";
};

// Money only; no premium currencies.
struct RecordingCurrency : RecordedLifeCycle<Brovan::Currency::ICurrencyService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void LoadPersistentData(const Brovan::Currency::CurrenciesSaveData&) override {}
    Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string& type) override {
        // Types other than "money" get null. The pointer is to a member, so it lasts as long as
        // this double.
        return type == money.type ? &money : nullptr;
    }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }
    // Takes the trace from the base, which is built before this member.
    RecordingMoney money{calls};
};

} // namespace Tamsel::Brovan::Game::Testing
