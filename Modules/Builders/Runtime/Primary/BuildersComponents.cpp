/*
 * Ties the name "BuilderView" to its component class, so that the registry knows the builders'
 * scene component by it.
 */
#include "Modules/Builders/Runtime/Primary/BuildersComponents.h"

#include "Modules/Builders/Runtime/Primary/BuilderView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Builders {

void RegisterBuildersComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BuilderView>("BuilderView");
}

} // namespace Tamsel::Brovan::Builders
