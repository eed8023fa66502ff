#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Brovan::Game {

// What a timed sale shows, a row of the game-data sheet "salesInfo": the set of colours and sprites that dress it
// (`visualIndex`), its texts' key, and whether the shop's sale widgets list the pack's managers under a title.
struct BrovanSaleInfoStaticModel {
    virtual ~BrovanSaleInfoStaticModel() = default;

    std::string id;
    int visualIndex = 0;
    bool joinManagers = false;
    std::string managersTitleKey;
    std::string localizationKey;

    static void Describe(Json::Members<BrovanSaleInfoStaticModel>& m) {
        m("id", &BrovanSaleInfoStaticModel::id);
        m("visualIndex", &BrovanSaleInfoStaticModel::visualIndex);
        m("joinManagers", &BrovanSaleInfoStaticModel::joinManagers);
        m("managersTitleKey", &BrovanSaleInfoStaticModel::managersTitleKey);
        m("localizationKey", &BrovanSaleInfoStaticModel::localizationKey);
    }
};

} // namespace Tamsel::Brovan::Game
