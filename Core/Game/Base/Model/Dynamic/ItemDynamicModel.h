#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An item record of the "items" map; its other fields come with the systems that read them.
struct ItemDynamicModel {
    virtual ~ItemDynamicModel() = default;

    std::string id;
    std::string templateId;

    static void Describe(Json::Members<ItemDynamicModel>& m) {
        m("id", &ItemDynamicModel::id);
        m("templateId", &ItemDynamicModel::templateId);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
