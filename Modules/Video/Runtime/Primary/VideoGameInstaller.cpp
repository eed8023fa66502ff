/*
 * Registers the video profit boost in a container: VideoProfitsService as the single
 * IVideoProfitsService, and the events listener that its container constructor resolves.
 */
#include "Modules/Video/Runtime/Primary/VideoGameInstaller.h"

#include "Modules/Video/Runtime/Primary/VideoProfitsService.h"
#include "Modules/Video/Runtime/Secondary/IVideoProfitsEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Video {

void VideoGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::DI::StandIn<IVideoProfitsEventsListener, DefaultVideoProfitsEventsListener>(container);
    container.Bind<IVideoProfitsService>().To<VideoProfitsService>().AsSingle();
}

} // namespace Tamsel::Brovan::Video
