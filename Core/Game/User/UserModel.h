#pragma once

#include "Core/Frameworks/MVC/IModel.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Reactive/Reactive.h"

#include <optional>
#include <string>

namespace Tamsel::Core::User {

// The player's profile as the server last sent it. There is one for the life of its container and it is
// never built locally: every reply with a "player" object fills it in place, so everyone holds the same
// object, and a subscription to one of its reactive values lasts as long as the profile.
class UserModel : public Frameworks::MVC::IModel {
public:
    // A platform account linked to the player.
    struct SocialNetworkData {
        std::string id;
        std::string social_network;
        std::string real_name;
        std::string email;
        std::string extra;

        static void Describe(Json::Members<SocialNetworkData>& m) {
            m("id", &SocialNetworkData::id);
            m("social_network", &SocialNetworkData::social_network);
            m("real_name", &SocialNetworkData::real_name);
            m("email", &SocialNetworkData::email);
            m("extra", &SocialNetworkData::extra);
        }
    };

    using Resources = Json::OrderedMap<std::string, Platform::Reactive::Reactive<int>>;

    explicit UserModel(const Json::IJsonSystem& json) : json(&json) {}
    explicit UserModel(Platform::DI::DiContainer& container) : UserModel(container.Resolve<Json::IJsonSystem>()) {}
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

    int funnel = -1;
    std::string id_user;
    std::optional<std::string> clanId;
    std::optional<std::string> clanName;
    std::optional<Json::OrderedMap<std::string, std::string>> clanVisuals;
    // Unix seconds.
    int clanLeaveDate = 0;
    int clanExpelDate = 0;
    Platform::Reactive::Reactive<std::string> nick;
    std::string device;
    std::string data;
    std::string last_attack_recieved;
    std::string shield_until;
    Platform::Reactive::Reactive<int> elo;
    Json::OrderedMap<std::string, SocialNetworkData> social_network_data;
    // Set by the login and registration calls themselves.
    bool isfirstSessionOfDay = false;
    bool isTutorialRunning = false;
    std::optional<std::string> currentTutorialId;
    // Unix seconds of the account's first session.
    int first_session = 0;
    std::string arena_rank = "notRanked";
    // Unix seconds of the newest save copy the server holds.
    int data_save_time = 0;
    std::string test_ab_current;
    std::string test_ab_current_variant;
    std::string test_ab_data_variant;
    std::optional<std::string> AttributionAdsetId;
    std::optional<std::string> IsRetargeting;
    std::optional<std::string> ServerAttributionId;
    std::optional<std::string> MediaSource;
    std::optional<std::string> Campaign;
    std::optional<std::string> AdSet;
    std::optional<std::string> AttributionChannel;
    std::optional<std::string> AttributionAdType;
    std::optional<std::string> AdvertisingId;

    // The server-held amounts by resource name. The map is never replaced and no entry is ever removed.
    Resources& resources() { return _resources; }
    const Resources& resources() const { return _resources; }
    // How a reply's "resources" object is applied: a name the profile holds has its reactive value set (so
    // its observers hear of a change), a new name is added, names the incoming map lacks stay as they are.
    void SetResources(Resources incoming);

    // `id_user`; setting it does nothing.
    const std::string& Id() const override { return id_user; }
    void SetId(std::string) override {}
    const std::string& LastAttackRecieved() const { return last_attack_recieved; }
    const std::string& ShieldUntil() const { return shield_until; }
    // At least one platform account is linked.
    bool IsUserModelLinked() const { return !social_network_data.empty(); }
    // The A/B test and variant as one tag: test + "/" + variant, or "default" when either is empty.
    std::string player_tag_1() const;

    static void Describe(Json::Members<UserModel>& m);

protected:
    const Json::IJsonSystem* json;

private:
    Resources _resources;
};

} // namespace Tamsel::Core::User
