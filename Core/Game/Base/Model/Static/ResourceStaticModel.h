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

    static void Describe(Json::Members<ResourceStaticModel>& m) {
        m("id", &ResourceStaticModel::id);
        m("premium", &ResourceStaticModel::premium);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
