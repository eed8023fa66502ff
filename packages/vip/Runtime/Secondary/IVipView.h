#pragma once

namespace Tamsel::Vip {

// A VIP's figure: shown while it is available.
class IVipView {
public:
    virtual ~IVipView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tamsel::Vip
