#pragma once

#include "packages/zones/Runtime/Secondary/IZoneModelFactory.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZoneStaticModelsService;
}

namespace Tamsel::Brovan::Zones {

class BrovanZoneKinds;

// A game zone's model over its game row, of the class its controller type asks for.
class BrovanZoneModelFactory : public Tamsel::Zones::IZoneModelFactory {
public:
    BrovanZoneModelFactory(const Tamsel::Zones::IZoneStaticModelsService& rows, const BrovanZoneKinds& kinds)
        : rows(rows), kinds(kinds) {}
    explicit BrovanZoneModelFactory(Platform::DI::DiContainer& container);

    // None, logged, for a row id without a game row.
    std::unique_ptr<Tamsel::Zones::ZoneModel> Create(const std::string& id, const std::string& templateId) override;

private:
    const Tamsel::Zones::IZoneStaticModelsService& rows;
    const BrovanZoneKinds& kinds;
};

} // namespace Tamsel::Brovan::Zones
