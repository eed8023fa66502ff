#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An inventory template of the "inventories" sheet; its other fields come with the systems that read them.
struct InventoryStaticModel {
    virtual ~InventoryStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<InventoryStaticModel>& m) { m("id", &InventoryStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
