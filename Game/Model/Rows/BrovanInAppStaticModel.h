#pragma once

#include "Core/Game/Base/Model/Static/InAppStaticModel.h"
#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game {

// The game's store product: the framework's in-app row and what the shop shows of it.
struct BrovanInAppStaticModel : Core::Game::Base::Model::InAppStaticModel {
    // When not empty, the product's featured label is the text "UI_" + featured of the sheet "UI".
    std::string featured;
    // The product's sprite name.
    std::string icon;
    // The discount percentage shown on the product.
    int fakePercentDiscount = 0;
    // The managers the pack grants.
    std::vector<std::string> managers;

    static void Describe(Json::Members<BrovanInAppStaticModel>& m) {
        m.Base<Core::Game::Base::Model::InAppStaticModel>();
        m("featured", &BrovanInAppStaticModel::featured);
        m("icon", &BrovanInAppStaticModel::icon);
        m("fake_percent_discount", &BrovanInAppStaticModel::fakePercentDiscount);
        m("managers", &BrovanInAppStaticModel::managers);
    }
};

} // namespace Tamsel::Brovan::Game
