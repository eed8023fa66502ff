#pragma once

namespace Tamsel::Brovan::Vip {

// The money a VIP coming now pays, before its multiplier.
class IBrovanVipRewardAmountService {
public:
    virtual ~IBrovanVipRewardAmountService() = default;
    virtual float GetRewardAmount() const = 0;
};

} // namespace Tamsel::Brovan::Vip
