#pragma once

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/UI/Widgets/ZoneBuildProgressBar.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

inline bool ZoneBuilding(const Tamsel::Zones::ZoneController& zone) {
    return zone.HasBuild() && zone.Build().IsBuilding();
}

// The zone's next level's whole build time, as the staffed rooms' offers show it.
inline std::string NextLevelBuildTime(const Tamsel::Zones::ZoneController& zone) {
    using TimeExtensionsUtil = Core::Game::Utils::TimeExtensionsUtil;
    return TimeExtensionsUtil::ToShortReadableTime(ZoneBuildProgressBar::GetBuildDuration(zone), 2,
                                                   TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                   TimeExtensionsUtil::TIME_UNIT::DAY);
}

// Every zone of kind T anywhere below the room, depth first in the hierarchy's order.
template <class T>
void CollectZonesBelow(const Tamsel::Zones::ZoneController& room, std::vector<T*>& found) {
    if (!room.HasHierarchy()) return;
    for (Tamsel::Zones::ZoneController* child : room.Hierarchy().Children()) {
        if (!child) continue;
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        CollectZonesBelow(*child, found);
    }
}

// The same by template id, in ascending text order (byte order, whatever the language); ties keep the
// hierarchy's order.
template <class T>
std::vector<T*> ZonesBelowByTemplateId(const Tamsel::Zones::ZoneController& room) {
    std::vector<T*> found;
    CollectZonesBelow(room, found);
    std::stable_sort(found.begin(), found.end(),
                     [](const T* a, const T* b) { return a->Model().Template().id < b->Model().Template().id; });
    return found;
}

} // namespace Tamsel::Brovan::Game::UI
