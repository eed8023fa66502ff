/*
 * Answers each capacity question with -1, whatever the vault level, which falls in the interface's
 * range for an uncapped currency.
 */
#pragma once

#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"

namespace Tamsel::Currency {

// No cap.
class DefaultCurrencyCapacityService : public ICurrencyCapacityService {
public:
    double CurrencyCapacity() const override { return -1; }
    double NextCurrencyCapacity() const override { return -1; }
    double GetVaultCapacity(std::int32_t) const override { return -1; }
};

} // namespace Tamsel::Currency
