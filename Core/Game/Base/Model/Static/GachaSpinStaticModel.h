#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <chrono>
#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A spin that the server draws, of the "spins" sheet: when it may be launched, what it draws and its price.
struct GachaSpinStaticModel {
    virtual ~GachaSpinStaticModel() = default;

    std::string id;
    bool active = false;
    bool show_timer = false;
    std::string store_location;
    bool store_highlighted = false;
    // The spin may be launched from start_date (included) to end_date (excluded).
    std::chrono::sys_seconds start_date{};
    std::chrono::sys_seconds end_date{};
    int free_every_minutes = 0;
    // What the server draws from.
    std::string gacha;
    // The currency id of the price ("gems", "teachertoken" or a soft currency's id) and the price.
    std::string resource;
    int amount = 0;

    static void Describe(Json::Members<GachaSpinStaticModel>& m) {
        m("id", &GachaSpinStaticModel::id);
        m("active", &GachaSpinStaticModel::active);
        m("show_timer", &GachaSpinStaticModel::show_timer);
        m("store_location", &GachaSpinStaticModel::store_location);
        m("store_highlighted", &GachaSpinStaticModel::store_highlighted);
        m("start_date", &GachaSpinStaticModel::start_date);
        m("end_date", &GachaSpinStaticModel::end_date);
        m("free_every_minutes", &GachaSpinStaticModel::free_every_minutes);
        m("gacha", &GachaSpinStaticModel::gacha);
        m("resource", &GachaSpinStaticModel::resource);
        m("amount", &GachaSpinStaticModel::amount);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
