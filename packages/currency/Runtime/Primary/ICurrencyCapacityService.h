#pragma once

#include <cstdint>

namespace Tamsel::Currency {

// The cap of a soft currency; 0 or below means no cap.
class ICurrencyCapacityService {
public:
    virtual ~ICurrencyCapacityService() = default;
    virtual double CurrencyCapacity() const = 0;
    virtual double NextCurrencyCapacity() const = 0;
    virtual double GetVaultCapacity(std::int32_t level) const = 0;
};

} // namespace Tamsel::Currency
