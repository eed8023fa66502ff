#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Video {

// Registers the rewarded videos' scene components: "VideoAdSystem", "MediationVideoProvider",
// "DIVideoAdInstaller" and the steps "TaskInitVideoAds", "TaskPreloadVideoAd" and "TaskStopVideoAds".
void RegisterVideoComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Video
