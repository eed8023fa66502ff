#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Currency {

// The soft currencies the game data names.
class IResourceStaticModelService {
public:
    virtual ~IResourceStaticModelService() = default;
    // The ids of the resource rows that are primary and not premium, in row order.
    virtual std::vector<std::string> GetResourceTypes() const = 0;
    // The row's initial amount; 0 without a row.
    virtual double GetInitialAmount(const std::string& currencyType) const = 0;
};

} // namespace Tamsel::Brovan::Currency
