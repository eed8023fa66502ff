#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A resource kind of the "resources" sheet (gems, lawyer tokens, investigators, ...).
struct ResourceStaticModel {
    virtual ~ResourceStaticModel() = default;

    std::string id;
    // Marks the premium currency.
    bool premium = false;
    // The amount a new game starts with.
    int initial = 0;
    // A currency of the game itself (money) rather than of the framework.
    bool is_primary = false;

    static void Describe(Json::Members<ResourceStaticModel>& m) {
        m("id", &ResourceStaticModel::id);
        m("premium", &ResourceStaticModel::premium);
        m("initial", &ResourceStaticModel::initial);
        m("is_primary", &ResourceStaticModel::is_primary);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
