/*
 * Adds each binding only if the container has none for that interface yet, so the game's own rules
 * must be bound before this runs to be used instead of the default.
 */
#include "Modules/Shop/Runtime/Primary/ShopModuleInstaller.h"

#include "Modules/Shop/Runtime/Primary/ShopService.h"
#include "Modules/Shop/Runtime/Secondary/DefaultShopItemAvailabilityService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Shop {

void ShopModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<IShopItemAvailabilityService>())
        container.Bind<IShopItemAvailabilityService>().To<DefaultShopItemAvailabilityService>().AsSingle();
    if (!container.HasBinding<IShopService>()) container.BindInterfacesAndSelfTo<ShopService>().AsSingle();
}

} // namespace Tamsel::Brovan::Shop
