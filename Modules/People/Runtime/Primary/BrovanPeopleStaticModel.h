#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/people/Runtime/Primary/PeopleStaticModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::People {

// A kind of person, a row of the game-data sheet "people": its `controllerType` chooses the person's controller
// and model classes, its `type` the views pool, the visuals and the visual statistic.
struct BrovanPeopleStaticModel : Tamsel::People::PeopleStaticModel {
    std::string controllerType;
    // A fixed look; empty: the next visual in rotation.
    std::string visualSuffix;
    // A slot type name that the manager actions accept.
    std::string specialSlotType;
    // Hourly salary of an employee of this row.
    std::int32_t salary = 0;
    bool isEmployee = false;
    // Document kinds in the order a delivery worker serves them.
    std::vector<std::string> documentsOrder;
    // Procedure types in the order a delivery worker serves offices.
    std::vector<std::string> proceduresOrder;
    std::string zoneTypeIcon;
    std::string portraitTypeIcon;
    std::string portraitIconPrefix;
    float hireCost = 0.0f;

    static void Describe(Json::Members<BrovanPeopleStaticModel>& m) {
        m("id", &BrovanPeopleStaticModel::id);
        m("type", &BrovanPeopleStaticModel::type);
        m("controller_type", &BrovanPeopleStaticModel::controllerType);
        m("visual_suffix", &BrovanPeopleStaticModel::visualSuffix);
        m("special_slot_type", &BrovanPeopleStaticModel::specialSlotType);
        m("salary", &BrovanPeopleStaticModel::salary, Json::NotNegative);
        m("is_employee", &BrovanPeopleStaticModel::isEmployee);
        m("documents_order", &BrovanPeopleStaticModel::documentsOrder);
        m("procedures_order", &BrovanPeopleStaticModel::proceduresOrder);
        m("zone_type_icon", &BrovanPeopleStaticModel::zoneTypeIcon);
        m("portrait_type_icon", &BrovanPeopleStaticModel::portraitTypeIcon);
        m("portrait_icon_prefix", &BrovanPeopleStaticModel::portraitIconPrefix);
        m("hire_cost", &BrovanPeopleStaticModel::hireCost, Json::NotNegative);
    }
};

} // namespace Tamsel::Brovan::People
