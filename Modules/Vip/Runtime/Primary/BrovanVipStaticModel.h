#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/vip/Runtime/Primary/VipStaticModel.h"

#include <vector>

namespace Tamsel::Brovan::Vip {

// A VIP visitor, a row of the game-data sheet "vips" ("VIP_MONEY" is the one that comes): it becomes available
// after initialDelay plus one of the delay seconds, and pays one of the multipliers times the rank's VIP amount.
struct BrovanVipStaticModel : Tamsel::Vip::VipStaticModel {
    float initialDelay = 0.0f;
    std::vector<float> delay;
    std::vector<float> multiplier;

    static void Describe(Json::Members<BrovanVipStaticModel>& m) {
        m.Base<Tamsel::Vip::VipStaticModel>();
        m("initialDelay", &BrovanVipStaticModel::initialDelay);
        m("delay", &BrovanVipStaticModel::delay);
        m("multiplier", &BrovanVipStaticModel::multiplier);
    }
};

} // namespace Tamsel::Brovan::Vip
