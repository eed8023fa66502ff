/*
 * Ties the name "CourtView" in the scene data to the component type, through the registry it is
 * handed.
 */
#include "Modules/Trial/Runtime/Primary/TrialComponents.h"

#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Trial {

void RegisterTrialComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<CourtView>("CourtView");
}

} // namespace Tamsel::Brovan::Trial
