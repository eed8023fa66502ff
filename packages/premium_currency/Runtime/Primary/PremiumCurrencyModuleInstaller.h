#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::PremiumCurrency {

// The premium counters and the gems controller behind the premium-currency port.
class PremiumCurrencyModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::PremiumCurrency
