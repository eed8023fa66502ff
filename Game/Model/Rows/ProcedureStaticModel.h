#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A kind of office procedure, a row of the game-data sheet "procedures"; its other fields come with the feature that
// reads them.
struct ProcedureStaticModel {
    virtual ~ProcedureStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ProcedureStaticModel>& m) { m("id", &ProcedureStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
