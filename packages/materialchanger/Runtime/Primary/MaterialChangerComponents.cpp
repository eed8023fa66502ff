/*
 * Makes the package's two components known to a scene data registry under their names.
 */
#include "packages/materialchanger/Runtime/Primary/MaterialChangerComponents.h"

#include "packages/materialchanger/Runtime/Primary/InteriorArea.h"
#include "packages/materialchanger/Runtime/Primary/InteriorMaterialChanger.h"

#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Materials {

void RegisterMaterialChangerComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The string is the name the type is registered by, separate from the class name.
    registry.Register<InteriorArea>("InteriorArea");
    registry.Register<InteriorMaterialChanger>("InteriorMaterialChanger");
}

} // namespace Tamsel::Materials
