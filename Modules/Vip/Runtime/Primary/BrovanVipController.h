#pragma once

#include "Modules/Vip/Runtime/Primary/BrovanVipModel.h"
#include "packages/vip/Runtime/Primary/VipController.h"

#include <memory>

namespace Tamsel::Brovan::Vip {

// The game's VIP: a VIP that pays money.
class BrovanVipController : public Tamsel::Vip::VipController {
public:
    BrovanVipController(std::unique_ptr<BrovanVipModel> model, std::shared_ptr<Tamsel::Vip::IVipView> view);

    // The model's reward.
    float GetRewardAmount() const { return brovanModel.reward; }
    const BrovanVipModel& BrovanModel() const { return brovanModel; }

private:
    // The base's model, seen as the game's.
    const BrovanVipModel& brovanModel;
};

} // namespace Tamsel::Brovan::Vip
