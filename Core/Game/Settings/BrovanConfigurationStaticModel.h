#pragma once

#include "Core/Game/Base/Model/Static/ConfigurationStaticModel.h"
#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Core/Game/Settings/FireLawyerTokensText.h"

#include <string>

namespace Tamsel::Core::Game::Settings {

// The game's "config" row: the framework's general settings and the game's own.
struct BrovanConfigurationStaticModel : Base::Model::ConfigurationStaticModel {
    float force_shop_ios_version = 0.0f;
    int no_ads_visible = 0;
    // Lawyer tokens paid for firing a lawyer, by the lower-case name of its rarity; a rarity without an entry
    // pays nothing.
    Json::OrderedMap<std::string, int> FireLawyerTokens;
    int max_video_draft_refresh = 0;

    static void Describe(Json::Members<BrovanConfigurationStaticModel>& m) {
        m.Base<Base::Model::ConfigurationStaticModel>();
        m("force_shop_ios_version", &BrovanConfigurationStaticModel::force_shop_ios_version);
        m("no_ads_visible", &BrovanConfigurationStaticModel::no_ads_visible);
        m("FireLawyerTokens", &BrovanConfigurationStaticModel::FireLawyerTokens);
        m("max_video_draft_refresh", &BrovanConfigurationStaticModel::max_video_draft_refresh);
        // Only read: its entries are added to FireLawyerTokens, or put in place of those of the same rarity.
        m.Input(
            "fire_teacher_tokens",
            [](BrovanConfigurationStaticModel& row, FireLawyerTokensText text) {
                for (auto& [rarity, tokens] : text.entries) row.FireLawyerTokens.insert_or_assign(rarity, tokens);
            },
            Json::IgnoreNull);
    }
};

} // namespace Tamsel::Core::Game::Settings
