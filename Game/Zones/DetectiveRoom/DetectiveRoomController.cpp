#include "Game/Zones/DetectiveRoom/DetectiveRoomController.h"

#include "Game/Zones/DetectiveRoom/DetectiveTableController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Zones {

void DetectiveRoomController::Initialize() {
    BrovanZoneController::Initialize();
    tables.clear();
}

void DetectiveRoomController::RefreshZoneLogicInternal() {
    BrovanZoneController::RefreshZoneLogicInternal();
    tables =
        HasHierarchy() ? Hierarchy().FindAll<DetectiveTableController>() : std::vector<DetectiveTableController*>{};
}

DetectiveTableController* DetectiveRoomController::GetFreeTable() const {
    // A table taken out of the tree since the last refresh is not looked at (it may be gone).
    const std::vector<Tamsel::Zones::ZoneController*> none;
    const auto& children = HasHierarchy() ? Hierarchy().Children() : none;
    for (DetectiveTableController* table : tables)
        if (std::find(children.begin(), children.end(), table) != children.end() && table->IsBuilt() && table->IsFree())
            return table;
    return nullptr;
}

} // namespace Tamsel::Brovan::Game::Zones
