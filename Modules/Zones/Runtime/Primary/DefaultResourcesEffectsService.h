#pragma once

#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"

namespace Tamsel::Brovan::Zones {

// Stand-in until the resource effects land: nothing flies.
class DefaultResourcesEffectsService : public IResourcesEffectsService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Zones
