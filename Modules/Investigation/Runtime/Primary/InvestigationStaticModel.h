#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Investigation {

// An investigation, a row of the game-data sheet "investigations".
struct InvestigationStaticModel {
    virtual ~InvestigationStaticModel() = default;

    std::string id;
    eInvestigationType type = eInvestigationType::BROVANFIRM;
    // The group inside its type's tab.
    std::string subtype;
    // The investigations that must be finished before this one can start; absent or empty for none.
    std::vector<std::string> parentIds;
    // The money price before discounts.
    double unlockCost = 0.0;
    // The research time in seconds.
    std::int32_t unlockTime = 0;
    // The bonus raised when the investigation finishes, and by how much.
    std::string statisticId;
    float statisticValue = 0.0f;
    std::string iconName;
    std::string secondaryIconName;

    static void Describe(Json::Members<InvestigationStaticModel>& m) {
        using M = InvestigationStaticModel;
        m("id", &M::id);
        m("type", &M::type);
        m("subtype", &M::subtype);
        m("parent_ids", &M::parentIds);
        m("unlock_cost", &M::unlockCost, Json::NotNegative);
        m("unlock_time", &M::unlockTime);
        m("statistic_id", &M::statisticId);
        m("statistic_value", &M::statisticValue);
        m("icon_name", &M::iconName);
        m("secondary_icon_name", &M::secondaryIconName);
    }
};

} // namespace Tamsel::Brovan::Investigation
