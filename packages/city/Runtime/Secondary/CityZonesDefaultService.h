#pragma once

#include "packages/city/Runtime/Secondary/ICityZonesService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class IZonesCreationService;
class IZonesHierarchyService;
} // namespace Tamsel::Zones

namespace Tamsel::City {

// Makes a zone of every zone view of the loaded scenes and then links them into their tree. Disposing does
// nothing: the zones go with the game scene.
class CityZonesDefaultService : public ICityZonesService {
public:
    explicit CityZonesDefaultService(Platform::DI::DiContainer& container);

    void InitializeScene() override;
    void DisposeScene() override {}

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::City
