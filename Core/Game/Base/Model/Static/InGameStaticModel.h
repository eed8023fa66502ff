#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// An offer of the "inGames" sheet paid with a resource the server holds (premium currency): the server takes
// `amount` of `resource` and grants `amount_result` of `result_resource`.
struct InGameStaticModel {
    virtual ~InGameStaticModel() = default;

    std::string id;
    std::string code;
    // The resource paid and the price.
    std::string resource;
    int amount = 0;
    // The resource granted and how much.
    std::string result_resource;
    int amount_result = 0;
    std::string gacha;
    std::string event_name;

    static void Describe(Json::Members<InGameStaticModel>& m) {
        m("id", &InGameStaticModel::id);
        m("code", &InGameStaticModel::code);
        m("resource", &InGameStaticModel::resource);
        m("amount", &InGameStaticModel::amount);
        m("result_resource", &InGameStaticModel::result_resource);
        m("amount_result", &InGameStaticModel::amount_result);
        m("gacha", &InGameStaticModel::gacha);
        m("event_name", &InGameStaticModel::event_name);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
