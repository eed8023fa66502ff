#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A chest template of the "chests" sheet; its other fields come with the systems that read them.
struct ChestStaticModel {
    virtual ~ChestStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ChestStaticModel>& m) { m("id", &ChestStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
