#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Away {

// What the offline simulation came to.
class IAwaySimulationResult {
public:
    virtual ~IAwaySimulationResult() = default;
    // The offices' income over the time away.
    virtual double MoneyGenerated() const = 0;
    // The expenses over the time away.
    virtual double MoneySpent() const = 0;
    // The money to pay for the time away: what was earned beyond the expenses, capped by the maximum profits.
    virtual double MoneyBalance() const = 0;
    // The simulated span, in seconds.
    virtual std::int32_t GameTimeElapsed() const = 0;
    // Per-key changes of amounts.
    virtual void AddAmountDelta(const std::string& key, std::int32_t delta) = 0;
    // 0 for a key never changed.
    virtual std::int32_t GetAmountDelta(const std::string& key) const = 0;
};

} // namespace Tamsel::Away
