/*
 * Owns one heap object per spawn, so references handed out survive the list's growth and end when
 * Despawn matches their address.
 */
#include "packages/zones/Runtime/Secondary/ZoneBuildJobViewsDefaultPool.h"

namespace Tamsel::Zones {

IZoneBuildJobView& ZoneBuildJobViewsDefaultPool::Spawn() {
    spawned.push_back(std::make_unique<ZoneBuildJobDefaultView>());
    return *spawned.back();
}

void ZoneBuildJobViewsDefaultPool::Despawn(IZoneBuildJobView& view) {
    std::erase_if(spawned, [&view](const auto& held) { return held.get() == &view; });
}

} // namespace Tamsel::Zones
