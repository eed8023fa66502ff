#pragma once

namespace Tamsel::Vip {

class VipController;

// Told when a VIP's status changes. A VIP taken out of play inside one of these lives until the status change
// that told it returns.
class IVipEventsListener {
public:
    virtual ~IVipEventsListener() = default;
    virtual void OnVipAvailable(VipController& vipController) = 0;
    virtual void OnVipClaimed(VipController& vipController) = 0;
    virtual void OnVipDismissed(VipController& vipController) = 0;
};

} // namespace Tamsel::Vip
