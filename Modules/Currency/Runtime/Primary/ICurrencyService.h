#pragma once

namespace Tamsel::Brovan::Currency {

class BrovanCurrencyController;

// Money kept locally and capped by the money vault; gems, lawyer tokens and investigators held by the
// server's user data.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;
    // Creates the gems, lawyer-token and investigators controllers and one controller per resource type with
    // its initial amount.
    virtual void Initialize() = 0;
    // Empties the currency registry.
    virtual void Dispose() = 0;
    virtual BrovanCurrencyController& MoneyController() = 0;
};

} // namespace Tamsel::Brovan::Currency
