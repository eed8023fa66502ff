#pragma once

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"

namespace Tamsel::Brovan::Currency {

// Stand-in until the currencies land: one money controller that keeps nothing.
class DefaultCurrencyService : public ICurrencyService {
public:
    void Initialize() override {}
    void Dispose() override {}
    BrovanCurrencyController& MoneyController() override { return money; }

private:
    BrovanCurrencyController money;
};

} // namespace Tamsel::Brovan::Currency
