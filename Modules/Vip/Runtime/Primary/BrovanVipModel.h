#pragma once

#include "packages/vip/Runtime/Primary/VipModel.h"

namespace Tamsel::Brovan::Vip {

// A VIP in play with the money it pays, fixed when it came.
struct BrovanVipModel : Tamsel::Vip::VipModel {
    float reward = 0.0f;
};

} // namespace Tamsel::Brovan::Vip
