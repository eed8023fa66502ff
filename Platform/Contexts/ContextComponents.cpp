/*
 * Ties the name "SceneContext" to its C++ type in whichever registry the caller passes in.
 */
#include "Platform/Contexts/ContextComponents.h"

#include "Platform/Contexts/SceneContext.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Platform::Contexts {

void RegisterContextComponents(SceneData::ComponentRegistry& registry) {
    registry.Register<SceneContext>("SceneContext");
}

} // namespace Platform::Contexts
