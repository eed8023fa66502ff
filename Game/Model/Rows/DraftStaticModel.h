#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// A lawyer hiring draft, a row of the game-data sheet "drafts"; its other fields come with the feature that reads
// them.
struct DraftStaticModel {
    virtual ~DraftStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<DraftStaticModel>& m) { m("id", &DraftStaticModel::id); }
};

} // namespace Tamsel::Brovan::Game
