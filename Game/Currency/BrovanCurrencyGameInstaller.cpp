#include "Game/Currency/BrovanCurrencyGameInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Currency/BrovanCurrencyControllerFactory.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Currency/BrovanCurrencyPersistenceService.h"
#include "Game/Currency/BrovanResourceStaticModelService.h"
#include "Game/Currency/Ports/DefaultCurrencyMenus.h"
#include "Game/Currency/Ports/DefaultMoneyVaultQuery.h"
#include "Game/Currency/Ports/BrovanUpgradableZoneViews.h"
#include "packages/currency/Runtime/Primary/CurrencyStatistic.h"
#include "packages/premium_currency/Runtime/Primary/CallUsePremium.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Currency {

namespace {

template <class I, class C>
void StandIn(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<I>()) container.Bind<I>().template To<C>().AsSingle();
}

} // namespace

void BrovanCurrencyGameInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    using Brovan::Currency::BrovanCurrencySaveModel;
    c.Bind<Brovan::Currency::IResourceStaticModelService>().To<BrovanResourceStaticModelService>().AsSingle();
    c.Bind<Tamsel::Currency::ICurrencyStatistic>().To<Tamsel::Currency::CurrencyStatistic>().AsSingle();
    // One object serves both the controllers, record by record, and the save code, which takes the
    // whole map.
    c.Bind<Tamsel::Currency::ICurrencyPersistenceService<BrovanCurrencySaveModel>,
           IPersistentDataPort<CurrenciesPersistentData>>()
        .To<BrovanCurrencyPersistenceService>()
        .AsSingle();
    c.Bind<Brovan::Currency::ICurrencyControllerFactory>().To<BrovanCurrencyControllerFactory>().AsSingle();
    // Also bound under its own class, because RefreshSpentGems is in neither listener interface.
    c.Bind<Tamsel::Currency::ICurrencyEventListener, Tamsel::Currency::Primary::IPremiumCurrencyEventsListener,
           BrovanCurrencyEventListener>()
        .To<BrovanCurrencyEventListener>()
        .AsSingle();
    Core::CallFactory::BindCreatorOf<Tamsel::PremiumCurrency::CallUsePremium>(c);
    // Until the zones, the city and the menus bind their own (the gameplay-event hub binds the hub).
    StandIn<IMoneyVaultQuery, DefaultMoneyVaultQuery>(c);
    StandIn<ICurrencyMenus, DefaultCurrencyMenus>(c);
    StandIn<IUpgradableZoneViews, BrovanUpgradableZoneViews>(c);
}

} // namespace Tamsel::Brovan::Game::Currency
