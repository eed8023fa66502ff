#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A special case, a row of the game-data sheet "cases"; its other fields come with the feature that reads them.
struct CaseStaticModel {
    virtual ~CaseStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<CaseStaticModel>& m) { m("id", &CaseStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
