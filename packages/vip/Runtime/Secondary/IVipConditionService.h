#pragma once

namespace Tamsel::Vip {

// Whether a VIP whose delay has passed may become available now; one that may not goes on counting.
class IVipConditionService {
public:
    virtual ~IVipConditionService() = default;
    virtual bool CanBecome() const = 0;
};

} // namespace Tamsel::Vip
