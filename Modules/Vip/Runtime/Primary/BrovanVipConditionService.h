#pragma once

#include "packages/vip/Runtime/Secondary/IVipConditionService.h"

namespace Tamsel::Brovan::Vip {

// A VIP becomes available as soon as its delay has passed.
class BrovanVipConditionService : public Tamsel::Vip::IVipConditionService {
public:
    bool CanBecome() const override { return true; }
};

} // namespace Tamsel::Brovan::Vip
