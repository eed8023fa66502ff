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

    // The resource slots in use: 3 when the third names a resource, else 2 when the second does, else 1 when
    // the first does, else 0. A slot before the last one in use may still be "-".
    int GetResourcesCount() const {
        if (resource3 != "-") return 3;
        if (resource2 != "-") return 2;
        if (resource1 != "-") return 1;
        return 0;
    }
    // By slot index 0 to 2; nothing and 0 outside.
    std::string GetResourceType(int slot) const {
        return slot == 0 ? resource1 : slot == 1 ? resource2 : slot == 2 ? resource3 : std::string();
    }
    int GetResourceAmount(int slot) const {
        return slot == 0 ? amount1 : slot == 1 ? amount2 : slot == 2 ? amount3 : 0;
    }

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
