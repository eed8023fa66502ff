#pragma once

namespace Tamsel::Brovan::Zones {

// Whether a zone's waiting line may let its first element go.
class IZoneQueueConditionsController {
public:
    virtual ~IZoneQueueConditionsController() = default;
    virtual bool ShouldDequeue() const = 0;
};

// Always lets it go.
class DefaultZoneQueueConditionsController : public IZoneQueueConditionsController {
public:
    bool ShouldDequeue() const override { return true; }
};

} // namespace Tamsel::Brovan::Zones
