/*
 * Ties four component classes to text names in the registry handed in. Each name is a plain string
 * beside its class, so renaming a class does not change the name it is registered under.
 */
#include "Core/Game/Server/ServerComponents.h"

#include "Core/Game/Server/CallGeoIp.h"
#include "Core/Game/Server/GenericDownloader.h"
#include "Core/Game/Server/TaskStopWebCallEngine.h"
#include "Core/Game/Server/WebCallJsonEngine.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core {

void RegisterServerComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<WebCallJsonEngine>("WebCallJsonEngine");
    registry.Register<TaskStopWebCallEngine>("TaskStopWebCallEngine");
    registry.Register<GenericDownloader>("GenericDownloader");
    registry.Register<CallGeoIp>("CallGeoIp");
}

} // namespace Tamsel::Core
