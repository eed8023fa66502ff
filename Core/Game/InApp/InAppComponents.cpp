/*
 * Ties each in-app component type to the string under which the registry knows it; the strings
 * must match those in scene data, so renaming one here alone breaks the link.
 */
#include "Core/Game/InApp/InAppComponents.h"

#include "Core/Game/InApp/DIInAppInstaller.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/InApp/NativeInAppSystemStore.h"
#include "Core/Game/InApp/TaskInitNativeInApps.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Core::InApp {

void RegisterInAppComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<NativeInAppSystemStore>("NativeInAppSystemStore");
    registry.Register<InAppSystem>("InAppSystem");
    registry.Register<DIInAppInstaller>("DIInAppInstaller");
    registry.Register<TaskInitNativeInApps>("TaskInitNativeInApps");
}

} // namespace Tamsel::Core::InApp
