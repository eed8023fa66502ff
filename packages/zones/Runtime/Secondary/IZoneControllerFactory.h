#pragma once

#include <memory>

namespace Tamsel::Zones {

class ZoneController;
class ZoneModel;

// Makes a zone's controller around its model.
class IZoneControllerFactory {
public:
    virtual ~IZoneControllerFactory() = default;
    // Null when no controller can be made for the model (which is then dropped).
    virtual std::unique_ptr<ZoneController> Create(std::unique_ptr<ZoneModel> model) = 0;
};

} // namespace Tamsel::Zones
