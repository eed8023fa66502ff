#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/zones/Runtime/Primary/ZoneStaticModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Zones {

// A room of the firm, a row of the game-data sheet "zones". The per-level arrays are read as the zones
// module reads its own (BrovanZoneModel); the level to build is read at level + 1.
struct BrovanZoneStaticModel : Tamsel::Zones::ZoneStaticModel {
    // The zone kind (BrovanZonesConstants); none makes a plain game zone.
    std::string controllerType;
    std::vector<double> moneyCost;
    // The zone that must have reached zoneLevelsRequired before that level can be built; empty for none.
    std::vector<std::string> zonesRequired;
    std::vector<std::int32_t> zoneLevelsRequired;
    // The investigation that must be unlocked before that level can be built; empty for none.
    std::vector<std::string> investigationsRequired;
    std::string documentId;
    std::int32_t parentLevelRequired = 0;
    std::string workerType;
    std::vector<std::int32_t> capacity;
    std::vector<std::string> buildIcons;
    std::string localizationKey;
    std::vector<std::string> improvementTiers;
    std::vector<std::string> oldImprovementTiers;
    std::string procedureType;
    float timeOutDuration = 0.0f;
    std::string zoneIcon;
    std::vector<float> procedureRewardAmount;
    std::vector<std::string> procedures;
    // Waiting chairs active without a bonus.
    std::int32_t initialQueueSize = 0;
    // An office's factor on its procedure duration in the earnings of the time away.
    float simulationMultiplier = 1.0f;

    static void Describe(Json::Members<BrovanZoneStaticModel>& m) {
        using M = BrovanZoneStaticModel;
        m.Base<Tamsel::Zones::ZoneStaticModel>();
        m("controller_type", &M::controllerType);
        m("money_cost", &M::moneyCost, Json::NotNegative);
        m("zones_required", &M::zonesRequired);
        m("zone_levels_required", &M::zoneLevelsRequired);
        m("investigations_required", &M::investigationsRequired);
        m("document_id", &M::documentId);
        m("parent_level_required", &M::parentLevelRequired);
        m("worker_type", &M::workerType);
        m("capacity", &M::capacity);
        m("build_icons", &M::buildIcons);
        m("localization_key", &M::localizationKey);
        m("improvement_tiers", &M::improvementTiers);
        m("old_improvement_tiers", &M::oldImprovementTiers);
        m("procedure_type", &M::procedureType);
        m("timeout_duration", &M::timeOutDuration);
        m("zone_icon", &M::zoneIcon);
        m("procedure_reward_amount", &M::procedureRewardAmount, Json::NotNegative);
        m("procedures", &M::procedures);
        m("initial_queue_size", &M::initialQueueSize);
        m("simulation_multiplier", &M::simulationMultiplier);
    }
};

} // namespace Tamsel::Brovan::Zones
