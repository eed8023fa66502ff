#pragma once

#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"

namespace Tamsel::Away {

// A result as a plain value.
class AwaySimulationResult : public IAwaySimulationResult {
public:
    explicit AwaySimulationResult(double moneyBalance = 0.0) : moneyBalance(moneyBalance) {}
    double MoneyBalance() const override { return moneyBalance; }

private:
    double moneyBalance;
};

} // namespace Tamsel::Away
