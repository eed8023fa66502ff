#pragma once

#include <string>

namespace Tamsel::Analytics {

// The player's current goal, for the attribution service's custom data.
class IAttributionProgressCollector {
public:
    virtual ~IAttributionProgressCollector() = default;
    virtual std::string GetCurrentGoal() const = 0;
};

} // namespace Tamsel::Analytics
