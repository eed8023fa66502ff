#pragma once

#include "packages/zones/Runtime/Secondary/IZoneBuildJobViewsPool.h"
#include "packages/zones/Runtime/Secondary/ZoneBuildJobDefaultView.h"

#include <memory>
#include <vector>

namespace Tamsel::Zones {

// Makes a new do-nothing widget per spawn and frees it when it is given back; a view it did not make is
// ignored.
class ZoneBuildJobViewsDefaultPool : public IZoneBuildJobViewsPool {
public:
    IZoneBuildJobView& Spawn() override;
    void Despawn(IZoneBuildJobView& view) override;

    std::size_t SpawnedCount() const { return spawned.size(); }

private:
    std::vector<std::unique_ptr<ZoneBuildJobDefaultView>> spawned;
};

} // namespace Tamsel::Zones
