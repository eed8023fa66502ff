#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A clue of a case, a row of the game-data sheet "clues"; its other fields come with the feature that reads them.
struct CaseElementStaticModel {
    virtual ~CaseElementStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<CaseElementStaticModel>& m) { m("id", &CaseElementStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
