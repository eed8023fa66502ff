/*
 * Wires the VIP feature into a DI container by pairing each interface the VIP package and modules
 * ask for with the game's implementation. InstallBindings first looks for an existing VIP service
 * and only then adds its bindings, each as a single shared instance. The service itself is bound
 * last, under three types, so callers using any of those names reach the same object and the same
 * state.
 */
#include "Game/Vip/VipGameInstaller.h"

#include "Game/Vip/BrovanVipEventsListener.h"
#include "Game/Vip/BrovanVipRewardAmountService.h"
#include "Game/Vip/BrovanVipStaticModelsService.h"
#include "Game/Vip/BrovanVipViewProvider.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipConditionService.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipControllerFactory.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipModelFactory.h"
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Vip {

void VipGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Brovan::Vip::BrovanVipService;
    using Brovan::Vip::IBrovanVipService;
    // This one interface stands for the whole set: when it is already bound, none of the bindings
    // below are added, so whoever binds it first must also supply whatever that service needs.
    if (container.HasBinding<IBrovanVipService>()) return;
    container.Bind<Tamsel::Vip::IVipViewProvider>().To<BrovanVipViewProvider>().AsSingle();
    container.Bind<Tamsel::Vip::IVipStaticModelsService>().To<BrovanVipStaticModelsService>().AsSingle();
    container.Bind<Tamsel::Vip::IVipModelFactory>().To<Brovan::Vip::BrovanVipModelFactory>().AsSingle();
    container.Bind<Tamsel::Vip::IVipEventsListener>().To<BrovanVipEventsListener>().AsSingle();
    container.Bind<Tamsel::Vip::IVipControllerFactory>().To<Brovan::Vip::BrovanVipControllerFactory>().AsSingle();
    container.Bind<Tamsel::Vip::IVipConditionService>().To<Brovan::Vip::BrovanVipConditionService>().AsSingle();
    container.Bind<Brovan::Vip::IBrovanVipRewardAmountService>().To<BrovanVipRewardAmountService>().AsSingle();
    // One service under the game's, the package's and the game root's names.
    container.Bind<BrovanVipService, Tamsel::Vip::VipService, IBrovanVipService>().To<BrovanVipService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Vip
