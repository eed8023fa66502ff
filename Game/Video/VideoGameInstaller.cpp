#include "Game/Video/VideoGameInstaller.h"

#include "Game/Video/VideoAnalyticsService.h"
#include "Game/Video/VideoEventsProxy.h"
#include "Game/Video/VideoNoAdsService.h"
#include "Game/Video/VideoProfitsEventsListener.h"
#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Video {

// Each binding gives way to one made before it (tests bind recording ports above the scene).
void VideoGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Platform::DI::StandIn;
    StandIn<IVideoNoAdsService, VideoNoAdsService>(container);
    StandIn<IVideoEventsProxy, VideoEventsProxy>(container);
    StandIn<IVideoProfitsService, VideoProfitsService>(container);
    StandIn<IVideoAnalyticsService, VideoAnalyticsService>(container);
    StandIn<IVideoProfitsEventsListener, VideoProfitsEventsListener>(container);
}

} // namespace Tamsel::Brovan::Video
