/*
 * Carries the game-wide switches and limits from one JSON row into typed fields. Describe pairs
 * each key with the member that receives it. The keys repeat the member names letter for letter,
 * but they are plain strings, so renaming a member leaves its key as it was.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// The general settings: the one row of the "config" sheet, under the id "config".
struct ConfigurationStaticModel {
    virtual ~ConfigurationStaticModel() = default;

    // Before a row is read, the switches are off, the numbers are 0 and the texts and lists are
    // empty.
    bool evolution_reset = false;
    bool video_ads_enabled = false;
    int max_daily_video_ads = 0;
    std::vector<std::string> video_ad_providers_order;
    // One number rather than a dotted text, so 1.10 and 1.1 are the same value.
    float required_version = 0.0f;
    int max_history_messages = 0;
    std::string clan_creation_resource;
    int clan_creation_resource_amount = 0;
    int clan_creation_min_level = 0;
    int clan_join_min_hours = 0;
    int clan_expel_min_hours = 0;
    int clan_max_members = 0;
    std::vector<std::string> gift_resources;
    std::vector<std::string> gift_values;

    // A new setting needs both a member above and a line here; without the line no key is tied to
    // the member.
    static void Describe(Json::Members<ConfigurationStaticModel>& m) {
        m("evolution_reset", &ConfigurationStaticModel::evolution_reset);
        m("video_ads_enabled", &ConfigurationStaticModel::video_ads_enabled);
        m("max_daily_video_ads", &ConfigurationStaticModel::max_daily_video_ads);
        m("video_ad_providers_order", &ConfigurationStaticModel::video_ad_providers_order);
        m("required_version", &ConfigurationStaticModel::required_version);
        m("max_history_messages", &ConfigurationStaticModel::max_history_messages);
        m("clan_creation_resource", &ConfigurationStaticModel::clan_creation_resource);
        m("clan_creation_resource_amount", &ConfigurationStaticModel::clan_creation_resource_amount);
        m("clan_creation_min_level", &ConfigurationStaticModel::clan_creation_min_level);
        m("clan_join_min_hours", &ConfigurationStaticModel::clan_join_min_hours);
        m("clan_expel_min_hours", &ConfigurationStaticModel::clan_expel_min_hours);
        m("clan_max_members", &ConfigurationStaticModel::clan_max_members);
        m("gift_resources", &ConfigurationStaticModel::gift_resources);
        m("gift_values", &ConfigurationStaticModel::gift_values);
    }
};

} // namespace Tamsel::Core::Game::Base::Model
