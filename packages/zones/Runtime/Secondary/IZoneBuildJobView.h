#pragma once

#include <cstdint>

namespace Tamsel::Zones {

class ZoneController;

// The build progress widget of a zone under construction.
class IZoneBuildJobView {
public:
    virtual ~IZoneBuildJobView() = default;
    // The zone it is bound to, or null.
    virtual ZoneController* Zone() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void BindTo(ZoneController& zone) = 0;
    virtual void ShowSpeed(std::int32_t speed) = 0;
    // From 0 to 1.
    virtual void ShowProgress(float progress) = 0;
    // Seconds.
    virtual void ShowRemainingTime(float remainingTime) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace Tamsel::Zones
