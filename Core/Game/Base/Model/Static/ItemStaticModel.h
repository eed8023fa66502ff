#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An item template of the "items" sheet; its other fields come with the systems that read them.
struct ItemStaticModel {
    virtual ~ItemStaticModel() = default;

    std::string id;

    static void Describe(Json::Members<ItemStaticModel>& m) { m("id", &ItemStaticModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
