#pragma once

#include "packages/vip/Runtime/Primary/VipStaticModel.h"

#include <memory>

namespace Tamsel::Vip {

// DIMISSED is spelt so by the VIPs' vocabulary.
enum class eStatus { NONE = 0, AVAILABLE = 1, CLAIMED = 2, DIMISSED = 3 };

// A VIP in play: its status, the play time it has counted and the time after which it becomes available.
struct VipModel {
    virtual ~VipModel() = default;

    eStatus status = eStatus::NONE;
    float timeElapsed = 0.0f;
    float delay = 0.0f;
    std::shared_ptr<const VipStaticModel> staticModel;
};

} // namespace Tamsel::Vip
