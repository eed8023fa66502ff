#include "Game/Away/BrovanAwaySimulationResult.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Away {

double BrovanAwaySimulationResult::MoneyBalance() const {
    if (!(moneyGenerated > moneySpent)) return 0.0;
    const double balance = moneyGenerated - moneySpent;
    // A capacity of 0 or less is none (no city loaded): the add rule of the money does the same.
    return maximumProfits > 0.0 ? std::min(balance, maximumProfits) : balance;
}

std::int32_t BrovanAwaySimulationResult::GetAmountDelta(const std::string& key) const {
    const auto found = deltas.find(key);
    return found == deltas.end() ? 0 : found->second;
}

} // namespace Tamsel::Brovan::Game::Away
