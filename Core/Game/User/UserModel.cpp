/*
 * Binds the profile to its JSON keys, merges incoming resource amounts and builds the A/B tag.
 * Describe lists the members by key; most are bound directly, but "resources" passes through
 * SetResources, so a reply updates the held reactive values instead of replacing them.
 */
#include "Core/Game/User/UserModel.h"

namespace Tamsel::Core::User {

void UserModel::SetResources(Resources incoming) {
    for (auto& [name, amount] : incoming) {
        auto held = _resources.find(name);
        // Setting the value inside the held entry keeps the object that observers subscribed to.
        // With gems held at 10, an incoming 50 reaches them as a change to 50.
        if (held == _resources.end())
            _resources.insert_or_assign(name, std::move(amount));
        else
            held->second.SetValue(amount.Value());
    }
}

std::string UserModel::player_tag_1() const {
    if (test_ab_current.empty() || test_ab_current_variant.empty()) return "default";
    return test_ab_current + "/" + test_ab_current_variant;
}

void UserModel::Describe(Json::Members<UserModel>& m) {
    m("funnel", &UserModel::funnel);
    m("id_user", &UserModel::id_user);
    m("clanId", &UserModel::clanId);
    m("clanName", &UserModel::clanName);
    m("clanVisuals", &UserModel::clanVisuals);
    m("clanLeaveDate", &UserModel::clanLeaveDate);
    m("clanExpelDate", &UserModel::clanExpelDate);
    m("nick", &UserModel::nick);
    m("device", &UserModel::device);
    m("data", &UserModel::data);
    m("last_attack_recieved", &UserModel::last_attack_recieved);
    m("shield_until", &UserModel::shield_until);
    // Reading exposes the held map by reference; writing takes a whole incoming map and merges it.
    m.Property(
        "resources", [](const UserModel& u) -> const Resources& { return u._resources; }, &UserModel::SetResources);
    m("elo", &UserModel::elo);
    m("social_network_data", &UserModel::social_network_data);
    m("isfirstSessionOfDay", &UserModel::isfirstSessionOfDay);
    m("isTutorialRunning", &UserModel::isTutorialRunning);
    m("currentTutorialId", &UserModel::currentTutorialId);
    m("first_session", &UserModel::first_session);
    m("arena_rank", &UserModel::arena_rank);
    m("data_save_time", &UserModel::data_save_time);
    m("test_ab_current", &UserModel::test_ab_current);
    m("test_ab_current_variant", &UserModel::test_ab_current_variant);
    m("test_ab_data_variant", &UserModel::test_ab_data_variant);
    // From here on the JSON keys differ from the member names. The string is what has to match the
    // server, so renaming a member must leave it alone.
    m("af_adset_id", &UserModel::AttributionAdsetId);
    m("is_retargeting", &UserModel::IsRetargeting);
    m("appsflyer_id", &UserModel::ServerAttributionId);
    m("media_source", &UserModel::MediaSource);
    m("campaign", &UserModel::Campaign);
    m("af_adset", &UserModel::AdSet);
    m("af_channel", &UserModel::AttributionChannel);
    m("af_ad_type", &UserModel::AttributionAdType);
    m("advertising_id", &UserModel::AdvertisingId);
}

} // namespace Tamsel::Core::User
