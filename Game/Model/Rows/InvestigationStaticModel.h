#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// An investigation, a row of the game-data sheet "investigations"; its other fields come with the feature that reads
// them.
struct InvestigationStaticModel {
    virtual ~InvestigationStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<InvestigationStaticModel>& m) { m("id", &InvestigationStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
