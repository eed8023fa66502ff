#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An exchange of one resource for another inside the game, of the "inGames" sheet; its other fields come
// with the systems that read them.
struct InGameStaticModel {
    virtual ~InGameStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<InGameStaticModel>& m) { m("id", &InGameStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
