#pragma once

#include <memory>
#include <string>

namespace Tamsel::Zones {

class ZoneModel;

// Makes the runtime model of a zone from its id and its row id.
class IZoneModelFactory {
public:
    virtual ~IZoneModelFactory() = default;
    // Null when the model cannot be made (no row of that id).
    virtual std::unique_ptr<ZoneModel> Create(const std::string& id, const std::string& templateId) = 0;
};

} // namespace Tamsel::Zones
