#pragma once

#include "packages/vip/Runtime/Secondary/IVipControllerFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Vip {
class IVipConditionService;
class IVipEventsListener;
} // namespace Tamsel::Vip

namespace Tamsel::Brovan::Vip {

// A game VIP over a game model, told of the condition service and the events listener; another kind of model
// makes none.
class BrovanVipControllerFactory : public Tamsel::Vip::IVipControllerFactory {
public:
    BrovanVipControllerFactory(const Tamsel::Vip::IVipConditionService& conditionService,
                               Tamsel::Vip::IVipEventsListener& eventsListener)
        : conditionService(conditionService), eventsListener(eventsListener) {}
    explicit BrovanVipControllerFactory(Platform::DI::DiContainer& container);

    std::shared_ptr<Tamsel::Vip::VipController> Create(std::unique_ptr<Tamsel::Vip::VipModel> vipModel,
                                                       std::shared_ptr<Tamsel::Vip::IVipView> vipView) override;

private:
    const Tamsel::Vip::IVipConditionService& conditionService;
    Tamsel::Vip::IVipEventsListener& eventsListener;
};

} // namespace Tamsel::Brovan::Vip
