#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A store product of the "inApps" sheet and what it grants.
struct InAppStaticModel {
    virtual ~InAppStaticModel() = default;

    std::string id;
    // Whole currency units: a sale's price, and the price text when the store gives none.
    int pseudoprice = 0;
    std::string code;
    std::string sku;
    // Granted resources; "-" marks an entry that grants nothing.
    std::string resource1;
    int amount1 = 0;
    std::string resource2;
    int amount2 = 0;
    std::string resource3;
    int amount3 = 0;
    std::string gacha;
    std::string event_name;
    bool show_in_shop = false;
    std::vector<std::string> fill_warehouses;

    static void Describe(Json::Members<InAppStaticModel>& m) {
        m("id", &InAppStaticModel::id);
        m("pseudoprice", &InAppStaticModel::pseudoprice);
        m("code", &InAppStaticModel::code);
        m("sku", &InAppStaticModel::sku);
        m("resource1", &InAppStaticModel::resource1);
        m("amount1", &InAppStaticModel::amount1);
        m("resource2", &InAppStaticModel::resource2);
        m("amount2", &InAppStaticModel::amount2);
        m("resource3", &InAppStaticModel::resource3);
        m("amount3", &InAppStaticModel::amount3);
        m("gacha", &InAppStaticModel::gacha);
        m("event_name", &InAppStaticModel::event_name);
        m("show_in_shop", &InAppStaticModel::show_in_shop);
        m("fill_warehouses", &InAppStaticModel::fill_warehouses);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
