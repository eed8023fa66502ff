/*
 * Binds the currency service interface to its implementation in the container, as one instance
 * shared by everyone who resolves it.
 */
#include "Modules/Currency/Runtime/Primary/CurrencyModuleInstaller.h"

#include "Modules/Currency/Runtime/Primary/CurrencyService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Currency {

void CurrencyModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ICurrencyService>().To<CurrencyService>().AsSingle();
}

} // namespace Tamsel::Brovan::Currency
