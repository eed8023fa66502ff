/*
 * Sends one event of each listed kind through the analytics controller and checks, for four
 * recording services at once, which calls result and with which exact arguments. A table holds the
 * events beside the calls expected from each service and the controller's answer, and a single
 * loop runs every row against a new rig. An empty list is as strict as a filled one: it states
 * that the service must not hear of the event. The application version is pinned for the duration
 * of the test because it appears in the expected text.
 */
#include "BaseGame/Analytics/Tests/AnalyticsRig.h"
#include "Core/Game/Analytics/AchievementUnlockedEvent.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/CheckoutInitiatedEvent.h"
#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/ImpressionDataAdEvent.h"
#include "Core/Game/Analytics/LevelAchievedEvent.h"
#include "Core/Game/Analytics/LoginEvent.h"
#include "Core/Game/Analytics/OpenedFromPushNotificationEvent.h"
#include "Core/Game/Analytics/RateEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/SocialInviteEvent.h"
#include "Core/Game/Analytics/SocialShareEvent.h"
#include "Core/Game/Analytics/TutorialCompletionEvent.h"
#include "Core/Game/Analytics/TutorialEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Analytics;
using namespace Tamsel::Analytics::Testing;
using Calls = std::vector<std::string>;

// One event through the facade: what each service was asked, and the facade's answer.
struct Case {
    // More than a label for failure messages: a name containing "design" tells the loop that the
    // attribution service must receive nothing at all, custom data included. Renaming a row can
    // therefore change what is checked.
    std::string name;
    std::function<std::unique_ptr<IEvent>()> event;
    // The expected calls per service, in the order they are made and without the custom data. An
    // empty list means that no described call may occur.
    Calls product;
    Calls secondary;
    Calls appEvents;
    Calls attribution;
    // The controller's combined answer. It can be false even though services received the event,
    // as in the rows for resources and for the level, so it must not be read as "nothing was
    // sent".
    bool accepted = true;
};

class Routing : public ::testing::Test {
protected:
    // Attribution events carry the version as af_param_1, which is why "2.3" recurs in the
    // expected values. The version is global to the process, so TearDown puts the old one back for
    // the tests that follow.
    void SetUp() override { Platform::Engine::Application::SetVersion("2.3"); }
    void TearDown() override { Platform::Engine::Application::SetVersion(version); }

    // Read while the fixture is being constructed, which GoogleTest does before SetUp, so this
    // holds the version from before the change.
    std::string version = Platform::Engine::Application::version();
};

// The arguments are captured by value, so the factory can be called long after the temporaries
// passed to it are gone. Each call builds a separate event from those copies.
template <class T, class... Args>
std::function<std::unique_ptr<IEvent>()> Make(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

TEST_F(Routing, EachEventClassReachesItsServicesWithItsCallAndArguments) {
    using Action = VIDEO_AD_EVENT_ACTION;
    // Neighbouring rows differ in the point they prove. Spending gems reaches the attribution
    // service and spending money does not, nor does gaining gems. The price 4.99 becomes 499 cents
    // for the product service but stays 4.99 for the app events. A receipt and a signature are
    // reported by length, 7 for "RECEIPT" and 3 for "SIG". The ad revenue 0.0012345678 goes to the
    // secondary service in full and to the attribution service as "0.00123". A video that was seen
    // makes two product calls, a design event and an ad event, in that order.
    const std::vector<Case> cases = {
        {"design event",
         Make<GainHardCoinEvent>(eGainHardCoinType::IAP, std::string("pack_1"), 100),
         {R"(designEvent {"name":"GainHC:IAP:pack_1","value":100.0})"},
         {},
         {},
         {}},
        {"game design event without value",
         Make<TutorialEvent>(eTutorialState::START, std::string("FIRST")),
         {R"(designEvent {"name":"Tutorial:FIRST:START"})"},
         {},
         {},
         {}},
        {"business event",
         Make<BusinessEvent>(std::string("Pack"), std::string("Big & Pack"), 4.99f, std::string("4,99 EUR"),
                             std::string("EUR"), std::string("shop"), std::string("RECEIPT"), std::string("SIG")),
         {R"(businessEvent {"store":"GooglePlay","currency":"EUR","amount":499,"itemType":"Pack","itemId":"BigAndPack",)"
          R"("cartType":"shop","receipt_length":7,"signature_length":3})"},
         {R"(logEvent {"name":"BUSSINESS_Pack_BigAndPack"})"},
         {R"(logPurchase {"amount":4.99,"currency":"EUR","parameters":{"fb_num_items":1,"fb_content_type":"Pack",)"
          R"("fb_content_id":"Big & Pack","fb_currency":"EUR"}})"},
         {R"(sendEvent {"name":"af_purchase","values":{"af_content_type":"Pack","af_content_id":"Big & Pack",)"
          R"("af_currency":"EUR","af_quantity":"1","af_revenue":"4.99"}})"}},
        {"premium spend",
         Make<ResourceEvent>(ResourceEvent::EType::Substraction, std::string("Gacha"), std::string("SPIN_1"), 30,
                             std::string("gems")),
         {R"(resourceEvent {"flow":"Sink","currency":"gems","amount":30,"itemType":"Gacha","itemId":"SPIN_1"})"},
         {},
         {},
         {R"(sendEvent {"name":"af_spent_credits","values":{"af_param_1":"2.3","af_price":"30",)"
          R"("af_content_type":"Gacha","af_content_id":"SPIN_1"}})"},
         false},
        {"money spend",
         Make<ResourceEvent>(ResourceEvent::EType::Substraction, std::string("Build"), std::string("OFFICE_01"), 500,
                             std::string("money")),
         {R"(resourceEvent {"flow":"Sink","currency":"money","amount":500,"itemType":"Build","itemId":"OFFICE_01"})"},
         {},
         {},
         {},
         false},
        {"premium gain",
         Make<ResourceEvent>(ResourceEvent::EType::Addition, std::string("START"), std::string("START"), 50,
                             std::string("gems")),
         {R"(resourceEvent {"flow":"Source","currency":"gems","amount":50,"itemType":"START","itemId":"START"})"},
         {},
         {},
         {},
         false},
        {"error event",
         Make<ErrorEvent>(std::string("E"), ErrorEvent::ESeverity::Warning, std::string("bad")),
         {R"(errorEvent {"severity":"Warning","message":"bad"})"},
         {},
         {},
         {}},
        {"video seen",
         Make<VideoAdEvent>(Action::Saw, std::string("MULTIPLIER"), std::string("local")),
         {R"(designEvent {"name":"Saw:local:MULTIPLIER:VIDEO"})",
          R"(adEvent {"action":"RewardReceived","adType":"RewardedVideo","adNetwork":"local","placement":"MULTIPLIER"})"},
         {R"(logEvent {"name":"V_Saw_local_MULTIPLIER_VIDEO"})"},
         {},
         {}},
        {"video printed",
         Make<VideoAdEvent>(Action::Printed, std::string("VIP"), std::string("local")),
         {R"(designEvent {"name":"Printed:VIP:VIDEO"})"},
         {R"(logEvent {"name":"AD_IMPRESSION"})"},
         {},
         {}},
        {"no videos",
         Make<VideoAdEvent>(Action::NoVideos, std::string("VIP"), std::string("local")),
         {R"(designEvent {"name":"NoVideos:Statistics:VIDEO"})"},
         {R"(logEvent {"name":"V_NoVideos_Stat_VIDEO"})"},
         {},
         {}},
        {"checkout",
         Make<CheckoutInitiatedEvent>(std::string("Pack"), std::string("pack_1"), 4.99f, std::string("EUR")),
         {},
         {},
         {R"(logAppEvent {"name":"fb_mobile_initiated_checkout","value":4.99,"parameters":{"fb_num_items":1,)"
          R"("fb_content_type":"Pack","fb_content_id":"pack_1","fb_currency":"EUR","fb_payment_info_available":1}})"},
         {}},
        {"registration",
         Make<CompleteRegistrationEvent>(),
         {},
         {},
         {R"(logAppEvent {"name":"fb_mobile_complete_registration","parameters":{}})"},
         {R"(sendEvent {"name":"af_complete_registration","values":{"af_param_1":"2.3"}})"}},
        {"tutorial completion",
         Make<TutorialCompletionEvent>(std::string("FIRST_TRIAL")),
         {},
         {R"(logEvent {"name":"TUTORIAL_COMPLETE"})"},
         {R"(logAppEvent {"name":"fb_mobile_tutorial_completion","parameters":{"fb_success":1,)"
          R"("fb_content_id":"FIRST_TRIAL"}})"},
         {R"(sendEvent {"name":"af_tutorial_completion","values":{"af_param_1":"2.3","af_success":"True",)"
          R"("af_content_id":"FIRST_TRIAL"}})"}},
        {"impression",
         Make<ImpressionDataAdEvent>(std::string("ad_revenue"), std::string("USD"), 0.0012345678,
                                     std::string("estimated"), std::string("net"), std::string("US"),
                                     std::string("IDFA-1"), std::string("IDFV-1")),
         {},
         {R"(logEvent {"name":"ad_watch","parameters":{"currency":"USD","value":0.0012345678,"source":"estimated",)"
          R"("aclid":"net","location":"US","item_id":"IDFA-1"}})"},
         {},
         {R"(sendEvent {"name":"ad_revenue","values":{"af_param_1":"2.3","af_currency":"USD","af_revenue":"0.00123",)"
          R"("Precision":"estimated","AdNetwork":"net","Country":"US"}})"}},
        {"rating",
         Make<RateEvent>(5.0f, 4.0f),
         {},
         {},
         {R"(logAppEvent {"name":"fb_mobile_rate","value":4.0,"parameters":{"fb_content_type":"APP_RATE",)"
          R"("fb_content_id":"APP_RATE","fb_max_rating_value":5.0}})"},
         {R"(sendEvent {"name":"af_rate","values":{"af_param_1":"2.3","af_rating_value":"4","af_content_type":"APP_RATE",)"
          R"("af_content_id":"APP_RATE","af_max_rating_value":"5"}})"}},
        {"achievement",
         Make<AchievementUnlockedEvent>(std::string("first office")),
         {},
         {},
         {R"(logAppEvent {"name":"fb_mobile_achievement_unlocked","parameters":{"fb_description":"first office"}})"},
         {R"(sendEvent {"name":"af_achievement_unlocked","values":{"af_param_1":"2.3","af_description":"first office"}})"}},
        {"level",
         Make<LevelAchievedEvent>(3, 120),
         {},
         {},
         {},
         {R"(sendEvent {"name":"af_level_achieved","values":{"af_param_1":"2.3","af_level":"3","af_score":"120"}})"},
         false},
        {"share",
         Make<SocialShareEvent>(std::string("shared")),
         {},
         {},
         {},
         {R"(sendEvent {"name":"af_share","values":{"af_param_1":"2.3","af_description":"shared"}})"}},
        {"invite",
         Make<SocialInviteEvent>(std::string("invited")),
         {},
         {},
         {},
         {R"(sendEvent {"name":"af_invite","values":{"af_param_1":"2.3","af_description":"invited"}})"}},
        {"login", Make<LoginEvent>(), {}, {}, {}, {R"(sendEvent {"name":"af_login","values":{"af_param_1":"2.3"}})"}},
        {"opened from a push",
         Make<OpenedFromPushNotificationEvent>(),
         {},
         {},
         {},
         {R"(sendEvent {"name":"af_opened_from_push_notification","values":{"af_param_1":"2.3"}})"}},
    };
    for (const Case& c : cases) {
        // A rig per row, so that no service state or recorded call carries over from the row
        // before.
        AnalyticsRig rig;
        rig.controller.Initialize();
        // Initialising records set-up calls, such as the consent call of the secondary service.
        // They are dropped here so that only the event's own calls are compared.
        rig.ClearCalls();
        // The temporary pointer from the factory owns the event until the end of this statement,
        // so the event outlives the send.
        const bool accepted = rig.controller.SendEvent(*c.event());
        // Whole lists are compared, so an extra call, a missing one or a different order fails the
        // row just as a wrong argument does.
        EXPECT_EQ(Described(rig.productService.Calls()), c.product) << c.name;
        EXPECT_EQ(Described(rig.secondaryService.Calls()), c.secondary) << c.name;
        EXPECT_EQ(Described(rig.appEventsService.Calls()), c.appEvents) << c.name;
        EXPECT_EQ(Described(rig.attributionService.Calls()), c.attribution) << c.name;
        EXPECT_EQ(accepted, c.accepted) << c.name;
        // Every event the attribution service takes (all but the design events) goes with the custom data.
        const bool design = c.name.find("design") != std::string::npos;
        // This looks at the raw calls, where the custom data still counts. For "error event" the
        // described list is empty, yet the raw list must not be, since the custom data was set;
        // for "design event" even the raw list must be empty.
        EXPECT_EQ(rig.attributionService.Calls().empty(), design) << c.name;
    }
}

} // namespace
