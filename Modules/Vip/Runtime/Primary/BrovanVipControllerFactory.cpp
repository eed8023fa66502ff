/*
 * Turns a game model and a view into a shared VIP controller, handing it the condition service and
 * events listener that the factory holds by reference, so both must outlive the factory.
 */
#include "Modules/Vip/Runtime/Primary/BrovanVipControllerFactory.h"

#include "Modules/Vip/Runtime/Primary/BrovanVipController.h"
#include "packages/vip/Runtime/Secondary/IVipConditionService.h"
#include "packages/vip/Runtime/Secondary/IVipEventsListener.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Vip {

BrovanVipControllerFactory::BrovanVipControllerFactory(Platform::DI::DiContainer& container)
    : BrovanVipControllerFactory(container.Resolve<Tamsel::Vip::IVipConditionService>(),
                                 container.Resolve<Tamsel::Vip::IVipEventsListener>()) {}

std::shared_ptr<Tamsel::Vip::VipController> BrovanVipControllerFactory::Create(
    std::unique_ptr<Tamsel::Vip::VipModel> vipModel, std::shared_ptr<Tamsel::Vip::IVipView> vipView) {
    // Checked before release: a model of another kind is still owned by the parameter and is freed
    // on return. A null model fails the same check.
    if (!dynamic_cast<BrovanVipModel*>(vipModel.get())) return nullptr;
    std::unique_ptr<BrovanVipModel> model(static_cast<BrovanVipModel*>(vipModel.release()));
    auto vip = std::make_shared<BrovanVipController>(std::move(model), std::move(vipView));
    vip->InjectDependencies(&conditionService, &eventsListener);
    return vip;
}

} // namespace Tamsel::Brovan::Vip
