#pragma once

namespace Tamsel::Brovan::Zones {

// The money a game zone compares its prices with.
class IZoneCurrencyProvider {
public:
    virtual ~IZoneCurrencyProvider() = default;
    virtual double GetMoney() const = 0;
};

} // namespace Tamsel::Brovan::Zones
