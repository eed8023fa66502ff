#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An inventory record of the "inventories" map; its other fields come with the systems that read them.
struct InventoryDynamicModel {
    virtual ~InventoryDynamicModel() = default;

    std::string id;
    std::string templateId;

    static void Describe(Json::Members<InventoryDynamicModel>& m) {
        m("id", &InventoryDynamicModel::id);
        m("templateId", &InventoryDynamicModel::templateId);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
