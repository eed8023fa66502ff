#pragma once

namespace Tamsel::Brovan::Vip {

// The VIP visitors.
class IBrovanVipService {
public:
    virtual ~IBrovanVipService() = default;
    // Creates an empty VIP list.
    virtual void Initialize() = 0;
    // Ticks every VIP.
    virtual void Tick(float deltaTime) = 0;
    // Clears the list.
    virtual void Dispose() = 0;
    // Creates the VIP of row "VIP_MONEY".
    virtual void CreateDefaultVip() = 0;
};

} // namespace Tamsel::Brovan::Vip
