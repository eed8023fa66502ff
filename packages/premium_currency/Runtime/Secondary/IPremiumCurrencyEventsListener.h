#pragma once

#include <string>

namespace Tamsel::Currency::Primary {

// The outcome of a gems spend sent to the server; total is the amount the profile holds now.
class IPremiumCurrencyEventsListener {
public:
    virtual ~IPremiumCurrencyEventsListener() = default;
    virtual void OnGemsSpent(int delta, int total, const std::string& currencyType) = 0;
    virtual void OnGemsSpentError(int total, const std::string& currencyType) = 0;
};

} // namespace Tamsel::Currency::Primary
