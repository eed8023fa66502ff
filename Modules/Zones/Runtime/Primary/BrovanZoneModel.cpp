/*
 * Gives each game zone model a row to read, even when none is passed, and works out its next
 * level.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Brovan::Zones {

namespace {

std::shared_ptr<const BrovanZoneStaticModel> OrEmpty(std::shared_ptr<const BrovanZoneStaticModel> row) {
    return row ? std::move(row) : std::make_shared<const BrovanZoneStaticModel>();
}

} // namespace

BrovanZoneModel::BrovanZoneModel(std::string id, std::shared_ptr<const BrovanZoneStaticModel> staticModel)
    : ZoneModel(std::move(id), OrEmpty(std::move(staticModel))),
      row(&static_cast<const BrovanZoneStaticModel&>(Template())) {}

// With maxLevel 3, level 1 gives 2 and level 3 stays 3. A negative maxLevel counts as 0, since
// clamp needs ordered bounds.
std::int32_t BrovanZoneModel::NextLevel() const { return std::clamp(level + 1, 0, std::max(0, row->maxLevel)); }

} // namespace Tamsel::Brovan::Zones
