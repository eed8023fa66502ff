#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A chest record of the "playerChests" and "freeChests" maps; its other fields come with the systems that read them.
struct ChestDynamicModel {
    virtual ~ChestDynamicModel() = default;

    std::string id;
    std::string templateId;

    static void Describe(Json::Members<ChestDynamicModel>& m) {
        m("id", &ChestDynamicModel::id);
        m("templateId", &ChestDynamicModel::templateId);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
