#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::Procedures {

// An office's current procedure as saved: its row and the documents drawn for it.
struct ProcedurePersistentModel {
    std::string staticModelId;
    std::map<std::string, std::int32_t> requisites;

    static void Describe(Json::Members<ProcedurePersistentModel>& m) {
        m("staticModelId", &ProcedurePersistentModel::staticModelId);
        m("requisites", &ProcedurePersistentModel::requisites, Json::Replace);
    }
};

} // namespace Tamsel::Brovan::Procedures
