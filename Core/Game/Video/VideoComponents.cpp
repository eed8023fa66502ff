/*
 * Ties each video component class to the text name it is registered under, in a single function
 * that takes the registry to fill.
 */
#include "Core/Game/Video/VideoComponents.h"

#include "Core/Game/Video/DIVideoAdInstaller.h"
#include "Core/Game/Video/Mediation/MediationVideoProvider.h"
#include "Core/Game/Video/TaskInitVideoAds.h"
#include "Core/Game/Video/TaskPreloadVideoAd.h"
#include "Core/Game/Video/TaskStopVideoAds.h"
#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Video {

void RegisterVideoComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<VideoAdSystem>("VideoAdSystem");
    // The name leaves out the Mediation namespace, so names must be unique across namespaces.
    // Renaming a class here does not change its registered string.
    registry.Register<Mediation::MediationVideoProvider>("MediationVideoProvider");
    registry.Register<DIVideoAdInstaller>("DIVideoAdInstaller");
    registry.Register<TaskInitVideoAds>("TaskInitVideoAds");
    registry.Register<TaskPreloadVideoAd>("TaskPreloadVideoAd");
    registry.Register<TaskStopVideoAds>("TaskStopVideoAds");
}

} // namespace Tamsel::Video
