#include "Core/Game/Server/ServerComponents.h"

#include "Core/Game/Server/TaskStopWebCallEngine.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterServerComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<WebCallJsonEngine>("WebCallJsonEngine");
    registry.Register<TaskStopWebCallEngine>("TaskStopWebCallEngine");
}

} // namespace Tamsel::Core
