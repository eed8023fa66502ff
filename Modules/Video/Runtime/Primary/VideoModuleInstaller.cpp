/*
 * Registers VideoService as the container's single IVideoService, so those who resolve it share
 * one request state.
 */
#include "Modules/Video/Runtime/Primary/VideoModuleInstaller.h"

#include "Modules/Video/Runtime/Primary/VideoService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

void VideoModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IVideoService>().To<VideoService>().AsSingle();
}

} // namespace Tamsel::Brovan::Video
