#pragma once

#include <string>

namespace Tamsel::Analytics {

// The analytics funnel the server put the player in, by name.
class IFunnelSystem {
public:
    virtual ~IFunnelSystem() = default;
    // The player's funnel index names one of the configured funnels.
    virtual bool HasFunnel() const = 0;
    // That funnel's name; empty without one.
    virtual std::string FunnelId() const = 0;
};

} // namespace Tamsel::Analytics
