#pragma once

#include <string>

namespace Tamsel::Brovan::Currency {

// Stand-in for the money controller until the currencies land: money added goes nowhere.
class BrovanCurrencyController {
public:
    virtual ~BrovanCurrencyController() = default;
    // Adds money (capped by the money vault) and reports the change under the item type and id.
    virtual void AddAmount(double, const std::string&, const std::string&, const std::string&) {}
};

} // namespace Tamsel::Brovan::Currency
