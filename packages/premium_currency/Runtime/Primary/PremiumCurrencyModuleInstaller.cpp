/*
 * Binds the premium counters and the gems controller to their interfaces, each as one shared
 * instance, so code that resolves an interface needs no knowledge of the class behind it.
 */
#include "packages/premium_currency/Runtime/Primary/PremiumCurrencyModuleInstaller.h"

#include "packages/premium_currency/Runtime/Primary/GemsController.h"
#include "packages/premium_currency/Runtime/Primary/PremiumCurrencyStatistic.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::PremiumCurrency {

void PremiumCurrencyModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IPremiumCurrencyStatistic>().To<PremiumCurrencyStatistic>().AsSingle();
    container.Bind<Currency::Primary::IPremiumCurrencyController>().To<GemsController>().AsSingle();
}

} // namespace Tamsel::PremiumCurrency
