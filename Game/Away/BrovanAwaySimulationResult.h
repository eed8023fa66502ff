#pragma once

#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"

#include <map>

namespace Tamsel::Brovan::Game::Away {

// The offline simulation's result. The balance is what was earned beyond the expenses, capped at the maximum
// profits (the money capacity at the time) when there is a capacity; nothing when nothing was earned.
class BrovanAwaySimulationResult : public Tamsel::Away::IAwaySimulationResult {
public:
    BrovanAwaySimulationResult(double moneyGenerated, double moneySpent, std::int32_t gameTimeElapsed,
                               double maximumProfits)
        : moneyGenerated(moneyGenerated), moneySpent(moneySpent), gameTimeElapsed(gameTimeElapsed),
          maximumProfits(maximumProfits) {}

    double MoneyGenerated() const override { return moneyGenerated; }
    double MoneySpent() const override { return moneySpent; }
    double MoneyBalance() const override;
    std::int32_t GameTimeElapsed() const override { return gameTimeElapsed; }
    double MaximumProfits() const { return maximumProfits; }
    void AddAmountDelta(const std::string& key, std::int32_t delta) override { deltas[key] += delta; }
    std::int32_t GetAmountDelta(const std::string& key) const override;

private:
    double moneyGenerated;
    double moneySpent;
    std::int32_t gameTimeElapsed;
    double maximumProfits;
    std::map<std::string, std::int32_t> deltas;
};

} // namespace Tamsel::Brovan::Game::Away
