/*
 * Interface through which the currency service obtains its controllers, ownership passing to the
 * caller by unique pointer. Soft currencies are asked for by type, premium ones by a method each.
 */
#pragma once

#include <memory>
#include <string>

namespace Tamsel::Currency::Primary {
class IPremiumCurrencyController;
}

namespace Tamsel::Brovan::Currency {

class BrovanCurrencyController;

// Makes each currency controller, injected, with the capacity service its type calls for.
class ICurrencyControllerFactory {
public:
    virtual ~ICurrencyControllerFactory() = default;
    // May return null when no controller can be made for the type; the service then logs an error
    // and skips it.
    virtual std::unique_ptr<BrovanCurrencyController> CreateCurrencyController(const std::string& currencyType) = 0;
    virtual std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> CreateGemsController() = 0;
    virtual std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController> CreateLawyerTokenController() = 0;
    virtual std::unique_ptr<Tamsel::Currency::Primary::IPremiumCurrencyController>
    CreateInvestigatorsCurrencyController() = 0;
};

} // namespace Tamsel::Brovan::Currency
