#pragma once

namespace Tamsel::Queue {
class IQueueElement;
}

namespace Tamsel::Brovan::Zones {

// Told of what happens in a zone's waiting line.
class IZoneQueueEventsListener {
public:
    virtual ~IZoneQueueEventsListener() = default;
    virtual void OnEnter(Tamsel::Queue::IQueueElement& element) = 0;
    virtual void OnDequeue(Tamsel::Queue::IQueueElement& element) = 0;
    virtual void OnForceExit(Tamsel::Queue::IQueueElement& element) = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

} // namespace Tamsel::Brovan::Zones
