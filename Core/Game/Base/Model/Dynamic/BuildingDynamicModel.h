#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A building record of the "buildings" map; its other fields come with the systems that read them.
struct BuildingDynamicModel {
    virtual ~BuildingDynamicModel() = default;

    std::string id;
    std::string templateId;

    static void Describe(Json::Members<BuildingDynamicModel>& m) {
        m("id", &BuildingDynamicModel::id);
        m("templateId", &BuildingDynamicModel::templateId);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
