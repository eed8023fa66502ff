#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Zones {

// Told of every change of a zone's document storage.
class IZoneStorageEventsListener {
public:
    virtual ~IZoneStorageEventsListener() = default;
    virtual void OnAddedElement(const std::string& elementId, std::int32_t amount) = 0;
    virtual void OnSubstractElement(const std::string& elementId, std::int32_t amount) = 0;
    virtual void OnClear() = 0;
};

} // namespace Tamsel::Brovan::Zones
