#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Cases {

// The special client's save record: the person's row, zone, visual and name.
struct CaseClientPersistentModel {
    std::string staticId;
    std::string associatedZoneId;
    std::int32_t visualId = 0;
    std::int32_t nameId = 0;

    static void Describe(Json::Members<CaseClientPersistentModel>& m) {
        m("staticId", &CaseClientPersistentModel::staticId);
        m("associatedZoneId", &CaseClientPersistentModel::associatedZoneId);
        m("visualId", &CaseClientPersistentModel::visualId);
        m("nameId", &CaseClientPersistentModel::nameId);
    }
};

} // namespace Tamsel::Brovan::Game::Cases
