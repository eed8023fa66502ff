#pragma once

#include <memory>

namespace Tamsel::Vip {

class IVipView;

// The figure of a new VIP; null for none.
class IVipViewProvider {
public:
    virtual ~IVipViewProvider() = default;
    virtual std::shared_ptr<IVipView> GetView() = 0;
};

} // namespace Tamsel::Vip
