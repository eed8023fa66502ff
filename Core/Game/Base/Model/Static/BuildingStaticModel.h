#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A building template of the "buildings" sheet; its other fields come with the systems that read them.
struct BuildingStaticModel {
    virtual ~BuildingStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<BuildingStaticModel>& m) { m("id", &BuildingStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
