#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A spin that the server draws, of the "spins" sheet; its other fields come with the systems that read them.
struct GachaSpinStaticModel {
    virtual ~GachaSpinStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<GachaSpinStaticModel>& m) { m("id", &GachaSpinStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
