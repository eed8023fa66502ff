/*
 * Moves currency records between the currency service and the save root. Single records are read
 * from and written to the root's map by currency type, while the whole map is passed straight to
 * and from the currency service.
 */
#include "Game/Currency/BrovanCurrencyPersistenceService.h"

#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

BrovanCurrencyPersistenceService::BrovanCurrencyPersistenceService(Platform::DI::DiContainer& container)
    : BrovanCurrencyPersistenceService(container.Resolve<Save::ISaveService>(),
                                       container.Resolve<Brovan::Currency::ICurrencyService>()) {}

// Gives no value both when there is no root and when the root has no record of this type; the
// caller cannot tell the two apart.
std::optional<Brovan::Currency::BrovanCurrencySaveModel> BrovanCurrencyPersistenceService::LoadCurrency(
    const std::string& currencyType) {
    auto root = saveService.GetPersistentModel<BrovanGamePersistentModel>();
    if (!root) return std::nullopt;
    auto it = root->currencies.find(currencyType);
    if (it == root->currencies.end()) return std::nullopt;
    return it->second;
}

// Adds the record or replaces the one of the same type. Without a root nothing is stored, and no
// save is requested here.
void BrovanCurrencyPersistenceService::SaveCurrency(const Brovan::Currency::BrovanCurrencySaveModel& record) {
    if (auto root = saveService.GetPersistentModel<BrovanGamePersistentModel>())
        root->currencies[record.currencyType] = record;
}

std::optional<CurrenciesPersistentData> BrovanCurrencyPersistenceService::GeneratePersistentData() {
    return currencies.GeneratePersistentData();
}

// Absent records leave the currencies as they are; an empty map is still passed on.
void BrovanCurrencyPersistenceService::LoadPersistentData(const std::optional<CurrenciesPersistentData>& records) {
    if (records) currencies.LoadPersistentData(*records);
}

} // namespace Tamsel::Brovan::Game::Currency
