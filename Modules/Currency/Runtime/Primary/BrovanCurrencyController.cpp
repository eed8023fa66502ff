/*
 * Keeps the balance of one currency with its running totals and the sums added and spent per item.
 * Each add, spend or set is first checked for a sound amount, then changes the model, and only
 * then is reported to the listener, the statistic and analytics, which therefore see the new
 * balance. A set is an add onto an emptied balance, so the cap holds for it too. Saved data is
 * repaired field by field before it replaces the model.
 */
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "packages/currency/Runtime/Primary/CurrencyAmount.h"
#include "packages/currency/Runtime/Secondary/ICurrencyEventListener.h"
#include "packages/currency/Runtime/Secondary/ICurrencyStatistic.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace Tamsel::Brovan::Currency {

namespace {
// Serves as both item type and item id of a set, and AddAmount recognises a set by it.
constexpr const char* SET = "SET";
}

using Tamsel::Analytics::ResourceEvent;

// The capacity service must not be null: AddAmount asks it for the cap on each add.
BrovanCurrencyController::BrovanCurrencyController(std::string currencyType,
                                                   std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity)
    : capacity(std::move(capacity)) {
    model.currencyType = std::move(currencyType);
}

void BrovanCurrencyController::Inject(Platform::DI::DiContainer& container) {
    listener = &container.Resolve<Tamsel::Currency::ICurrencyEventListener>();
    statistic = &container.Resolve<Tamsel::Currency::ICurrencyStatistic>();
    persistence = &container.Resolve<Persistence>();
    // Analytics may be absent, so it is looked up with TryResolve, unlike the other services.
    analytics.SetAnalyticsProvider(container.TryResolve<Tamsel::Analytics::IAnalyticsProvider>());
}

// The gate before a change: an unsound amount is logged with its item and refused, and the balance
// stays as it was.
bool BrovanCurrencyController::Takes(double amount, const char* operation, const std::string& itemType,
                                     const std::string& itemId) const {
    if (Tamsel::Currency::IsSoundAmount(amount)) return true;
    std::ostringstream text;
    text << "#Currency# " << CurrencyType() << ": " << operation << " of " << amount << " (" << itemType << " "
         << itemId << ") refused: not an amount";
    Platform::Engine::Log::Error(text.str());
    return false;
}

void BrovanCurrencyController::AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                                         const std::string& tag) {
    if (!Takes(amount, "an add", itemType, itemId)) return;
    const double cap = capacity->CurrencyCapacity();
    double added = amount;
    // A balance already above the cap (the cap fell) is not trimmed, and takes the whole amount.
    if (cap > 0 && cap - model.amount >= 0) added = std::min(cap - model.amount, amount);
    // From here on only the credited amount counts, so totals and reports agree with the balance
    // even when the cap cut the add.
    model.amount += added;
    model.accumulatedAmount += added;
    model.lifetimeAmount += added;
    // A set is not a gain from an item, so it stays out of the sums per item.
    if (itemType != SET) addedByItem[{itemType, itemId}] += added;
    const std::string& type = CurrencyType();
    if (listener) listener->OnAmountAdded(added, model.amount, type, tag);
    if (statistic) {
        statistic->AddToAccumulatedAmount(added, type);
        statistic->SetCurrentAmount(model.amount, type);
        statistic->SetMaxReachedAmount(model.amount, type);
    }
    analytics.SendEvent(ResourceEvent::EType::Addition, itemType, itemId, added, type);
}

bool BrovanCurrencyController::SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                                           const std::string& tag) {
    if (!Takes(amount, "a spend", itemType, itemId)) return false;
    // The exact balance can be spent, leaving 0. Too little money is an ordinary refusal and is
    // not logged.
    if (amount > model.amount) return false;
    model.amount -= amount;
    // The accumulated and lifetime totals count what came in, so a spend leaves them alone.
    spentByItem[{itemType, itemId}] += amount;
    const std::string& type = CurrencyType();
    if (listener) listener->OnAmountSpent(amount, model.amount, type, tag);
    if (statistic) statistic->SetCurrentAmount(model.amount, type);
    analytics.SendEvent(ResourceEvent::EType::Substraction, itemType, itemId, amount, type);
    return true;
}

// Answers as SpendAmount would, but logs nothing and changes nothing.
bool BrovanCurrencyController::CanAffordCurrencyPrice(double amount) const {
    return Tamsel::Currency::IsSoundAmount(amount) && amount <= model.amount;
}

void BrovanCurrencyController::SetAmount(double amount, const std::string& tag) {
    // Checked before the balance is emptied; otherwise a refused amount would leave it at 0.
    if (!Takes(amount, "a set", SET, SET)) return;
    model.amount = 0;
    // The listener hears of an add of the whole new balance, not of the difference. With a cap of
    // 100, a set of 150 ends at 100.
    AddAmount(amount, SET, SET, tag);
}

// The lifetime total and the sums per item survive a reset, and nobody is notified.
void BrovanCurrencyController::ResetCurrency() {
    model.amount = 0;
    model.amountPending = 0;
    model.accumulatedAmount = 0;
}

BrovanCurrencySaveModel BrovanCurrencyController::GeneratePersistentData() const {
    return conversor.ToSaveModel(model);
}

void BrovanCurrencyController::LoadPersistentData(const BrovanCurrencySaveModel& record) {
    // Repairs are made on a copy, so the caller's record is unchanged.
    BrovanCurrencySaveModel sound = record;
    // A negative balance (a damaged save) would let a spend of it through and is no amount: it loads as none.
    for (const auto& [name, amount] :
         {std::pair{"amount", &sound.amount}, std::pair{"amountPending", &sound.amountPending},
          std::pair{"accumulatedAmount", &sound.accumulatedAmount}, std::pair{"lifetimeAmount", &sound.lifetimeAmount}})
        if (!Tamsel::Currency::IsSoundAmount(*amount)) {
            // Each field stands alone: a bad pending amount becomes 0 while a good balance beside
            // it is kept.
            std::ostringstream text;
            text << "#Currency# " << CurrencyType() << ": the saved " << name << " " << *amount
                 << " is not an amount; it loads as 0";
            Platform::Engine::Log::Warning(text.str());
            *amount = 0;
        }
    model = conversor.ToModel(sound);
}

// Without a saved record the current model stays as it is.
void BrovanCurrencyController::Load() {
    if (!persistence) return;
    if (std::optional<BrovanCurrencySaveModel> record = persistence->LoadCurrency(CurrencyType()))
        LoadPersistentData(*record);
}

void BrovanCurrencyController::Save() {
    if (persistence) persistence->SaveCurrency(GeneratePersistentData());
}

} // namespace Tamsel::Brovan::Currency
