#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneStaticModel.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Zones {

// A game zone's runtime model: the zones module's model over the game's row.
class BrovanZoneModel : public Tamsel::Zones::ZoneModel {
public:
    // A null row reads as an empty one.
    BrovanZoneModel(std::string id, std::shared_ptr<const BrovanZoneStaticModel> staticModel);

    const BrovanZoneStaticModel& brovanStaticModel() const { return *row; }

    // The keys of the zone's texts in the sheet "ZONES".
    std::string NameKey() const { return row->localizationKey + "_NAME"; }
    std::string DescriptionKey() const { return row->localizationKey + "_DESC"; }
    // The zone id, "_" and the current level.
    std::string LevelId() const { return id + "_" + std::to_string(level); }
    // level + 1, within 0 and the maximum level.
    std::int32_t NextLevel() const;

    std::int32_t GetCapacity(std::int32_t at) const { return GetValueFromArray(row->capacity, at); }
    double GetBuildMoneyCost(std::int32_t at) const { return GetValueFromArray(row->moneyCost, at); }
    std::string GetZoneRequired(std::int32_t at) const { return GetValueFromArray(row->zonesRequired, at); }
    std::int32_t GetZoneLevelRequired(std::int32_t at) const { return GetValueFromArray(row->zoneLevelsRequired, at); }
    std::string GetInvestigationRequired(std::int32_t at) const {
        return GetValueFromArray(row->investigationsRequired, at);
    }
    float GetProcedureRewardAmount(std::int32_t at) const { return GetValueFromArray(row->procedureRewardAmount, at); }
    std::string GetBuildIcon(std::int32_t at) const { return GetValueFromArray(row->buildIcons, at); }
    std::string GetProcedureId(std::int32_t at) const { return GetValueFromArray(row->procedures, at); }

private:
    // The base's row, which is always a game row.
    const BrovanZoneStaticModel* row;
};

} // namespace Tamsel::Brovan::Zones
