/*
 * Declares the installer that registers the currency bindings in a given container.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Currency {

class CurrencyModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Currency
