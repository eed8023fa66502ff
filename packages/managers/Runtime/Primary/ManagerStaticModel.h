#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Managers {

// A manager, a row of the game-data sheet "managers": a bonus of one type and its value (a fraction, a
// multiplier or hours, by type).
struct ManagerStaticModel {
    virtual ~ManagerStaticModel() = default;

    std::string id;
    std::string type;
    // Read by no rule.
    std::string subtype;
    float value = 0.0f;

    static void Describe(Json::Members<ManagerStaticModel>& m) {
        m("id", &ManagerStaticModel::id);
        m("type", &ManagerStaticModel::type);
        m("subtype", &ManagerStaticModel::subtype);
        m("value", &ManagerStaticModel::value);
    }
};

} // namespace Tamsel::Managers
