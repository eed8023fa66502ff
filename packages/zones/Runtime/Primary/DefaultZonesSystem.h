#pragma once

#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Zones {

// Stand-in until the zones land: no zone can be made, so none is ever registered.
class DefaultZonesSystem : public IZonesSystem {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    std::vector<ZoneController*> Find(const Filter&) const override { return {}; }
};

} // namespace Tamsel::Zones
