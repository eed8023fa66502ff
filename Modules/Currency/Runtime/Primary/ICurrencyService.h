#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencySaveModel.h"

#include <map>
#include <string>

namespace Tamsel::Currency {
class ICurrencyController;
}
namespace Tamsel::Currency::Primary {
class IPremiumCurrencyController;
}

namespace Tamsel::Brovan::Currency {

using CurrenciesSaveData = std::map<std::string, BrovanCurrencySaveModel>;

// The single entry point for the four currencies: money kept locally and capped by the money vault; gems,
// lawyer tokens and investigators held by the server's user data.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;
    // Creates the gems, lawyer-token and investigators controllers and one controller per resource type with
    // its initial amount.
    virtual void Initialize() = 0;
    // Empties the currency registry.
    virtual void Dispose() = 0;
    // Each controller whose type the map holds takes the saved record; the others keep what they hold.
    virtual void LoadPersistentData(const CurrenciesSaveData& records) = 0;
    // A new map with one record per soft currency.
    virtual CurrenciesSaveData GeneratePersistentData() const = 0;
    // The soft currency of that type, or null.
    virtual Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string& currencyType) = 0;
    // "money", or null before Initialize.
    virtual Tamsel::Currency::ICurrencyController* MoneyController() = 0;
    virtual Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() = 0;
    virtual Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() = 0;
    virtual Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() = 0;
};

} // namespace Tamsel::Brovan::Currency
