#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A timed sale of the "sales" map: a store product sold from start_time (included) to end_time (excluded).
struct SaleDynamicModel {
    virtual ~SaleDynamicModel() = default;

    std::string id;
    // The id of the "inApps" row sold.
    std::string in_app;
    // Unix seconds.
    int start_time = 0;
    int end_time = 0;
    std::string sale_description;

    static void Describe(Json::Members<SaleDynamicModel>& m) {
        m("id", &SaleDynamicModel::id);
        m("in_app", &SaleDynamicModel::in_app);
        m("start_time", &SaleDynamicModel::start_time);
        m("end_time", &SaleDynamicModel::end_time);
        m("sale_description", &SaleDynamicModel::sale_description);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
