#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A lawyer attribute, a row of the game-data sheet "attributes"; its other fields come with the feature that reads
// them.
struct AttributeStaticModel {
    virtual ~AttributeStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<AttributeStaticModel>& m) { m("id", &AttributeStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
