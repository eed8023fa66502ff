#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Procedures {

// A procedure, a row of the game-data sheet "procedures": the documents it needs, between a minimum and a maximum
// of each (parallel lists), and the duration and reward a seasonal client's procedure uses.
struct ProcedureStaticModel {
    virtual ~ProcedureStaticModel() = default;

    std::string id;
    std::string type;
    std::vector<std::string> elementIds;
    std::vector<std::int32_t> minAmounts;
    std::vector<std::int32_t> maxAmounts;
    float duration = 0.0f;
    float reward = 0.0f;

    static void Describe(Json::Members<ProcedureStaticModel>& m) {
        m("id", &ProcedureStaticModel::id);
        m("type", &ProcedureStaticModel::type);
        m("element_ids", &ProcedureStaticModel::elementIds);
        m("min_amounts", &ProcedureStaticModel::minAmounts);
        m("max_amounts", &ProcedureStaticModel::maxAmounts);
        m("duration", &ProcedureStaticModel::duration);
        m("reward", &ProcedureStaticModel::reward, Json::NotNegative);
    }
};

} // namespace Tamsel::Brovan::Procedures
