/*
 * Answers video requests without showing anything and passes frame time on to the profit boost.
 */
#include "Modules/Video/Runtime/Primary/LocalVideoService.h"

#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Video {

LocalVideoService::LocalVideoService(Platform::DI::DiContainer& container)
    : LocalVideoService(container.Resolve<IVideoProfitsService>()) {}

void LocalVideoService::Tick(float deltaTime) { profits.Tick(deltaTime); }

// The listener is called before WatchVideo returns, so the caller's state must be ready before it
// asks.
void LocalVideoService::WatchVideo(const std::string&, IVideoEventsListener& listener) { listener.OnVideoFinished(); }

} // namespace Tamsel::Brovan::Video
