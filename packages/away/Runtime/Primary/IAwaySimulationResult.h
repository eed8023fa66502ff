#pragma once

namespace Tamsel::Away {

// What the offline simulation came to.
class IAwaySimulationResult {
public:
    virtual ~IAwaySimulationResult() = default;
    // The money to pay for the time away.
    virtual double MoneyBalance() const = 0;
};

} // namespace Tamsel::Away
