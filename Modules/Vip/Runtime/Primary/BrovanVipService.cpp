/*
 * Builds the game's VIP service from a container by resolving what the base service works with.
 * The braced list is matched by position, so its order must stay the one the base expects:
 * controllers, models, views, rows.
 */
#include "Modules/Vip/Runtime/Primary/BrovanVipService.h"

#include "packages/vip/Runtime/Secondary/IVipControllerFactory.h"
#include "packages/vip/Runtime/Secondary/IVipModelFactory.h"
#include "packages/vip/Runtime/Secondary/IVipStaticModelsService.h"
#include "packages/vip/Runtime/Secondary/IVipViewProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Vip {

BrovanVipService::BrovanVipService(Platform::DI::DiContainer& container)
    : VipService({container.Resolve<Tamsel::Vip::IVipControllerFactory>(),
                  container.Resolve<Tamsel::Vip::IVipModelFactory>(),
                  container.Resolve<Tamsel::Vip::IVipViewProvider>(),
                  container.Resolve<Tamsel::Vip::IVipStaticModelsService>()}) {}

} // namespace Tamsel::Brovan::Vip
