#include "packages/city/Runtime/Secondary/CityZonesDefaultService.h"

#include "packages/zones/Runtime/Secondary/IZonesCreationService.h"
#include "packages/zones/Runtime/Secondary/IZonesHierarchyService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::City {

// Resolved when used: the zones' services come from installers that run after the city's.
CityZonesDefaultService::CityZonesDefaultService(Platform::DI::DiContainer& container) : container(container) {}

void CityZonesDefaultService::InitializeScene() {
    container.Resolve<Zones::IZonesCreationService>().Create();
    container.Resolve<Zones::IZonesHierarchyService>().ResolveHierarchy();
}

} // namespace Tamsel::City
