/*
 * Checks the details of the analytics providers that go beyond plain routing: how names, prices
 * and numbers are written, when services are initialised, and what happens on refusal, failure or
 * malformed input. Each test builds its own rig, acts through the controller or directly on one
 * provider, and compares the recorded calls or the captured log. Tests that go straight to a
 * provider do so to avoid the initialisation that the controller's first send brings about. The
 * application version and the development flag are global, so the tests that change them put them
 * back.
 */
#include "BaseGame/Analytics/AnalyticsText.h"
#include "BaseGame/Analytics/Tests/AnalyticsRig.h"
#include "Core/Game/Analytics/BusinessEvent.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/DialogEvent.h"
#include "Core/Game/Analytics/DialogStepEvent.h"
#include "Core/Game/Analytics/ErrorEvent.h"
#include "Core/Game/Analytics/GainHardCoinEvent.h"
#include "Core/Game/Analytics/ImpressionDataAdEvent.h"
#include "Core/Game/Analytics/MaxVideosEvent.h"
#include "Core/Game/Analytics/NoVideosEvent.h"
#include "Core/Game/Analytics/RateEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Analytics/ShowAdEvent.h"
#include "Core/Game/Analytics/TutorialStepEvent.h"
#include "Core/Game/Analytics/VideoAdEvent.h"
#include "Core/Game/Analytics/ZoneBuildEvent.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Analytics;
using namespace Tamsel::Analytics::Testing;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Calls = std::vector<std::string>;

// The one call an event makes at a service, as "<call> <args>".
std::string Only(const Calls& calls) {
    // Any count other than one becomes text such as "(0 calls)", which matches no expected call,
    // so the comparison fails with a readable message instead of an index running past the end.
    return calls.size() == 1 ? calls[0] : "(" + std::to_string(calls.size()) + " calls)";
}

// Each case sends one event to one provider and expects exactly one call from that provider's
// service. The cases sit at the edges of the text rules: level 5 is padded to "05" while 123 stays
// whole, "Big & Pack" becomes "BigAndPack", and "gems_2" shrinks to "gems".
TEST(TextRules, NameAndWriteWhatTheServicesAreSent) {
    const std::string longMessage(8192, 'x');
    struct Case {
        std::string name;
        // A factory rather than a finished event, because the events are handed over by
        // unique_ptr, which cannot be copied into the initialiser list of the cases.
        std::function<std::unique_ptr<IEvent>()> event;
        // Which service's calls: "product", "secondary", "attribution".
        std::string service;
        std::string call;
    };
    auto zone = [](int level) {
        return [level] { return std::make_unique<ZoneBuildEvent>("OFFICE_01", level, eZoneBuildState::START, 1.5f); };
    };
    // The price 19.99 is expected as 1999 cents at the product service. The receipt and the
    // signature are empty, hence the two lengths of 0.
    auto business = [] {
        return std::make_unique<BusinessEvent>("Pack", "Big & Pack", 19.99f, "", "USD", "shop", "", "");
    };
    auto spend = [](std::string resource) {
        return [resource] {
            return std::make_unique<ResourceEvent>(ResourceEvent::EType::Substraction, "Build", "B", 5, resource);
        };
    };
    auto error = [longMessage](std::size_t length) {
        return
            [=] { return std::make_unique<ErrorEvent>("E", ErrorEvent::ESeverity::Error, std::string(length, 'x')); };
    };
    // A message of 8192 characters passes whole, but one of 8193 is expected to come out with
    // 8191, not 8192. The two neighbouring lengths pin down both the limit and the length after
    // the cut.
    const std::string cut(8191, 'x');
    const std::vector<Case> cases = {
        {"level 5", zone(5), "product",
         R"(designEvent {"name":"Progression:UpgradeTier:OFFICE_01_05:START","value":1.5})"},
        {"level 12", zone(12), "product",
         R"(designEvent {"name":"Progression:UpgradeTier:OFFICE_01_12:START","value":1.5})"},
        {"level 123", zone(123), "product",
         R"(designEvent {"name":"Progression:UpgradeTier:OFFICE_01_123:START","value":1.5})"},
        {"pack id at the product service", business, "product",
         R"(businessEvent {"store":"GooglePlay","currency":"USD","amount":1999,"itemType":"Pack","itemId":"BigAndPack",)"
         R"("cartType":"shop","receipt_length":0,"signature_length":0})"},
        {"pack id at the secondary service", business, "secondary", R"(logEvent {"name":"BUSSINESS_Pack_BigAndPack"})"},
        {"currency with digits", spend("gems_2"), "product",
         R"(resourceEvent {"flow":"Sink","currency":"gems","amount":5,"itemType":"Build","itemId":"B"})"},
        {"currency without letters", spend("123"), "product",
         R"(resourceEvent {"flow":"Sink","currency":"","amount":5,"itemType":"Build","itemId":"B"})"},
        {"message of 8192", error(8192), "product",
         R"(errorEvent {"severity":"Error","message":")" + longMessage + "\"}"},
        {"message of 8193", error(8193), "product", R"(errorEvent {"severity":"Error","message":")" + cut + "\"}"},
        {"max videos",
         [] { return std::make_unique<VideoAdEvent>(VIDEO_AD_EVENT_ACTION::MaxVideos, "MULTIPLIER", "x"); }, "product",
         R"(designEvent {"name":"MaxVideos:Statistics:VIDEO"})"},
        {"max videos at the secondary service",
         [] { return std::make_unique<VideoAdEvent>(VIDEO_AD_EVENT_ACTION::MaxVideos, "MULTIPLIER", "x"); },
         "secondary", R"(logEvent {"name":"V_MaxVideos_Stat_VIDEO"})"},
        {"snake-case name", [] { return std::make_unique<DesignEvent>("OnLevel Up"); }, "attribution",
         R"(sendEvent {"name":"On_Level_Up","values":{"af_param_1":"0.1"}})"},
        {"upper-case name unchanged", [] { return std::make_unique<DesignEvent>("SESSION"); }, "attribution",
         R"(sendEvent {"name":"SESSION","values":{"af_param_1":"0.1"}})"},
    };
    // A new rig for each case keeps the calls and the state of one event from reaching the next.
    for (const Case& c : cases) {
        AnalyticsRig rig;
        // Initialising comes first because the secondary provider refuses events until then, and
        // clearing comes after it so that the set-up calls do not count towards the single call
        // expected.
        rig.controller.Initialize();
        rig.ClearCalls();
        const auto event = c.event();
        // The casts give the branches of the conditional one common type, without which it would
        // not compile. Any service name other than "product" or "secondary" selects the
        // attribution provider.
        IAnalyticsProvider& provider = c.service == "product"     ? static_cast<IAnalyticsProvider&>(rig.product)
                                       : c.service == "secondary" ? static_cast<IAnalyticsProvider&>(rig.secondary)
                                                                  : static_cast<IAnalyticsProvider&>(rig.attribution);
        // The attribution service's events carry the application version as af_param_1, so it is
        // pinned to "0.1" for the send and then restored, since the version is shared by the whole
        // process.
        const std::string version = Platform::Engine::Application::version();
        Platform::Engine::Application::SetVersion("0.1");
        provider.SendEvent(*event);
        Platform::Engine::Application::SetVersion(version);
        const Calls calls = Described(c.service == "product"     ? rig.productService.Calls()
                                      : c.service == "secondary" ? rig.secondaryService.Calls()
                                                                 : rig.attributionService.Calls());
        EXPECT_EQ(Only(calls), c.call) << c.name;
    }
}

TEST(TextRules, PricesNumbersAndTheGameDesignEvents) {
    // The nearest float to 19.99 lies slightly below it, so cutting off the exact product with 100
    // would give 1998. The expected 1999 requires rounding to the nearest cent.
    EXPECT_EQ(AnalyticsText::PriceInCents(4.99f), 499);
    EXPECT_EQ(AnalyticsText::PriceInCents(19.99f), 1999);
    EXPECT_EQ(AnalyticsText::PriceInCents(0.01f), 1);
    // A price that is not a number counts as 0, and one too large for an int stops at the greatest
    // int, because converting such a float directly is undefined in C++.
    EXPECT_EQ(AnalyticsText::PriceInCents(std::nanf("")), 0);
    EXPECT_EQ(AnalyticsText::PriceInCents(1e30f), 2147483647);
    // At most five decimals are kept, rounded, and trailing zeros go: 0.123456 gives "0.12346" and
    // 2.0 gives "2". A tiny negative value that rounds to zero must lose its sign too, so
    // -0.000004 gives "0" and not "-0".
    for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{{0.0012345678, "0.00123"},
                                                                                 {1.5, "1.5"},
                                                                                 {2.0, "2"},
                                                                                 {0.000004, "0"},
                                                                                 {-0.000004, "0"},
                                                                                 {0.123456, "0.12346"}})
        EXPECT_EQ(AnalyticsText::UpToFiveDecimals(value), text) << value;
    // Large values are written out in full without an exponent: 1e300 has 301 digits, and no
    // decimal point follows them.
    EXPECT_EQ(AnalyticsText::UpToFiveDecimals(1e300).size(), 301u);
    // Each accented letter takes two bytes in UTF-8, so the first two characters are three bytes
    // long. Counting bytes instead would return the first letter alone.
    EXPECT_EQ(AnalyticsText::FirstCharacters("\xc3\xa9t\xc3\xa9", 2), "\xc3\xa9t") << "never inside a character";

    // The maximum comes first and the given rating second; both are numbers, so swapping them
    // would compile without complaint.
    const RateEvent rate(5, 4);
    EXPECT_EQ(rate.maxRatingValue, 5.0f);
    EXPECT_EQ(rate.ratingValue, 4.0f);
    struct Case {
        std::string expected;
        // Returning DesignEvent by value slices the derived event down to its base. The checks
        // still work because the name, the optional value and the parameters are all read from
        // that base part.
        std::function<DesignEvent()> event;
    };
    const std::vector<Case> cases = {
        {"GainHC:START:START=50", [] { return GainHardCoinEvent(eGainHardCoinType::START, "START", 50); }},
        {"Tutorial:FIRST:STEP:3", [] { return TutorialStepEvent("FIRST", 3); }},
        {"Dialog:INTRO:FINISH", [] { return DialogEvent(eDialogState::FINISH, "INTRO"); }},
        {"Dialog:INTRO:STEP:0", [] { return DialogStepEvent("INTRO", 0); }},
        {"ShowAd:VIP:NO_ADS", [] { return ShowAdEvent("VIP", true); }},
        {"ShowAd:VIP:VIDEO", [] { return ShowAdEvent("VIP", false); }},
        {"NoVideos:MULTIPLIER", [] { return NoVideosEvent("MULTIPLIER"); }},
        {"MaxVideos:MULTIPLIER", [] { return MaxVideosEvent("MULTIPLIER"); }},
    };
    for (const Case& c : cases) {
        const DesignEvent event = c.event();
        std::string written = AnalyticsText::DesignEventName(event);
        // The value is appended only when the event has one, which tells a value from a number
        // inside the name: the gain of 50 ends in "=50", while tutorial step 3 carries its number
        // in the name and has no value.
        if (event.Value) written += "=" + AnalyticsText::Invariant(*event.Value);
        EXPECT_EQ(written, c.expected);
        EXPECT_TRUE(event.Parameters.empty()) << c.expected;
    }
}

// The controller is never initialised by hand before the first send, so that send has to do it.
// The second send and the explicit Initialize that follows must then add no further set-up calls,
// while both events still arrive.
TEST(Facade, TheFirstSendInitialisesTheProvidersOnce) {
    AnalyticsRig rig;
    EXPECT_FALSE(rig.controller.IsInitialized());
    rig.controller.SendEvent(GainHardCoinEvent(eGainHardCoinType::IAP, "pack", 1));
    rig.controller.SendEvent(GainHardCoinEvent(eGainHardCoinType::IAP, "pack", 1));
    rig.controller.Initialize();
    // Generic in the list of calls, so that the same counter serves all of the recording services.
    auto count = [](const auto& calls, const std::string& name) {
        return std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.call == name; });
    };
    EXPECT_EQ(count(rig.productService.Calls(), "initialize"), 1);
    EXPECT_EQ(count(rig.productService.Calls(), "enableMediationImpressions"), 1);
    EXPECT_EQ(count(rig.productService.Calls(), "designEvent"), 2);
    EXPECT_EQ(count(rig.secondaryService.Calls(), "setConsent"), 1);
    EXPECT_EQ(count(rig.appEventsService.Calls(), "init"), 1);
    EXPECT_TRUE(rig.attributionService.Calls().empty()) << "the attribution service is its start-up steps' own";
    // A name with a letter is a valid currency, and one without keeps its name: its valid form would name none.
    EXPECT_EQ(rig.productService.ResourceCurrencies(), (std::vector<std::string>{"money", "gems_2", "123"}));
}

TEST(Facade, WithAnalyticsOffInADevelopmentBuildNothingIsSentAndEverySendIsAccepted) {
    DevelopmentBuild development(true);
    AnalyticsRig rig;
    // The flag changes after the controller and the providers were built, so the test also depends
    // on them reading the shared settings object rather than a copy taken at construction.
    rig.settings._analyticsInDevelopmentEnabled = false;
    rig.controller.Initialize();
    rig.ClearCalls();
    // True here means that the event needs no further handling, not that a service received it;
    // the empty call lists below show the difference.
    EXPECT_TRUE(rig.controller.SendEvent(BusinessEvent("Pack", "p", 1.0f, "", "EUR", "", "", "")));
    EXPECT_TRUE(rig.controller.SendEvent(GainHardCoinEvent(eGainHardCoinType::IAP, "pack", 1)));
    EXPECT_TRUE(rig.productService.Calls().empty());
    EXPECT_TRUE(rig.secondaryService.Calls().empty());
    EXPECT_TRUE(rig.appEventsService.Calls().empty());
    EXPECT_TRUE(rig.attributionService.Calls().empty());
    // A release build reports whatever the flag says.
    DevelopmentBuild release(false);
    rig.controller.SendEvent(GainHardCoinEvent(eGainHardCoinType::IAP, "pack", 1));
    // Exactly one call: the event itself, with no initialisation call beside it.
    EXPECT_EQ(rig.productService.Calls().size(), 1u);
}

TEST(Facade, UserIdAndCurrencyReachTheAttributionServiceAndAResumeActivatesTheApp) {
    AnalyticsRig rig;
    // A resume before initialisation must neither activate the app nor start the service's own
    // initialisation, so not even an "init" call may appear.
    rig.controller.Resume();
    EXPECT_TRUE(rig.appEventsService.Calls().empty()) << "not before the service is ready";
    rig.controller.Initialize();
    EXPECT_EQ(Described(rig.appEventsService.Calls()), Calls{"init {}"});
    // The service's initialisation finishes separately from the request for it. Completing it
    // activates the app once, and the resume that follows activates it again, which gives the two
    // activateApp calls expected below.
    ASSERT_TRUE(rig.appEventsService.CompleteInit());
    rig.controller.Resume();
    rig.controller.SetUserId("ID-7");
    rig.controller.SetCurrencyCode("EUR");
    EXPECT_EQ(Described(rig.appEventsService.Calls()), (Calls{"init {}", "activateApp {}", "activateApp {}"}));
    EXPECT_EQ(Described(rig.attributionService.Calls()),
              (Calls{R"(setCustomerUserId {"id":"ID-7"})", R"(setCurrencyCode {"code":"EUR"})"}));
    // A service already ready is activated at once.
    AnalyticsRig ready;
    // The service is made ready from outside and its calls are cleared, so the provider finds it
    // initialised. It must then activate the app without asking for a second "init".
    ready.appEventsService.Init(nullptr);
    ready.appEventsService.CompleteInit();
    ready.ClearCalls();
    ready.appEvents.Initialize();
    EXPECT_EQ(Described(ready.appEventsService.Calls()), Calls{"activateApp {}"});
}

TEST(Providers, TheSecondaryProviderRefusesEventsBeforeItIsInitialisedAndGrantsConsentOnlyWhenObtained) {
    using Tamsel::Video::Consent::ConsentStatus;
    AnalyticsRig rig;
    // Sent to the provider directly, because a first send through the controller would initialise
    // the provider and hide the refusal.
    EXPECT_FALSE(rig.secondary.SendEvent(GainHardCoinEvent(eGainHardCoinType::IAP, "pack", 1)));
    EXPECT_TRUE(rig.secondaryService.Calls().empty());
    for (const auto& [status, state] :
         std::vector<std::pair<ConsentStatus, std::string>>{{ConsentStatus::Unknown, "denied"},
                                                            {ConsentStatus::NotRequired, "denied"},
                                                            {ConsentStatus::Required, "denied"},
                                                            {ConsentStatus::Obtained, "granted"}}) {
        AnalyticsRig each;
        // The status has to be set before Initialize, which is where the provider looks it up and
        // turns it into a single setConsent call.
        each.consent.status = status;
        each.secondary.Initialize();
        // All four kinds of storage share one state. Only Obtained grants them; NotRequired is
        // denied just like Unknown and Required.
        EXPECT_EQ(Described(each.secondaryService.Calls()),
                  Calls{R"(setConsent {"analyticsStorage":")" + state + R"(","adStorage":")" + state +
                        R"(","adUserData":")" + state + R"(","adPersonalization":")" + state + R"("})"})
            << static_cast<int>(status);
    }
    // Without a consent service, nothing is granted.
    Platform::Analytics::RecordingSecondaryAnalyticsService service;
    // The empty braces make an empty lookup. Calling an empty std::function throws, so Initialize
    // has to test for it and fall back to denying.
    SecondaryAnalyticsProvider alone(service, {});
    alone.Initialize();
    EXPECT_EQ(service.Calls()[0].args.find("granted"), std::string::npos);
}

TEST(Providers, AFailureOfTheSecondaryServiceIsLoggedAndAnsweredFalse) {
    AnalyticsRig rig;
    rig.controller.Initialize();
    // Set after initialisation, so that the failure meets the event's call and not the consent
    // call made at start-up.
    rig.secondaryService.failure = "quota";
    LogCapture log;
    // One provider's failure is enough to make the controller's answer false.
    EXPECT_FALSE(rig.controller.SendEvent(BusinessEvent("Pack", "p", 1.0f, "", "EUR", "", "", "")));
    EXPECT_TRUE(log.Contains("BUSSINESS_Pack_p: quota", LogType::Error));
    EXPECT_EQ(rig.appEventsService.Calls().back().call, "logPurchase") << "the other services still hear it";
}

TEST(Providers, AResourceOperationThatIsNeitherIsLoggedAndNotSent) {
    AnalyticsRig rig;
    rig.controller.Initialize();
    rig.ClearCalls();
    LogCapture log;
    // The cast produces an operation that is neither an addition nor a subtraction. The provider
    // still answers true: it has dealt with the event by logging it, and no service call follows.
    const ResourceEvent odd(static_cast<ResourceEvent::EType>(7), "Build", "B", 5, "gems");
    EXPECT_TRUE(rig.product.SendEvent(odd));
    EXPECT_TRUE(rig.productService.Calls().empty());
    EXPECT_TRUE(log.Contains("has the operation 7", LogType::Error));
}

TEST(Providers, ImpressionsOfTheAdServiceReachTheProductServiceOnceInitialised) {
    AnalyticsRig rig;
    Platform::Analytics::AdImpression impression;
    impression.adNetwork = "early";
    // Published before the provider is initialised, this impression is lost rather than kept for
    // later. The count of one at the end proves that it is not delivered afterwards either.
    rig.impressions.Publish(impression);
    rig.controller.Initialize();
    impression.adNetwork = "net";
    rig.impressions.Publish(impression);
    ASSERT_EQ(rig.productService.Calls().back().call, "impression");
    EXPECT_NE(rig.productService.Calls().back().args.find(R"("adNetwork":"net")"), std::string::npos);
    EXPECT_EQ(std::count_if(rig.productService.Calls().begin(), rig.productService.Calls().end(),
                            [](const auto& call) { return call.call == "impression"; }),
              1);
}

TEST(Attribution, EveryEventGoesWithTheCustomDataAndAMissingCollectorOnlySkipsIt) {
    AnalyticsRig rig;
    rig.attribution.SendEvent(BusinessEvent("Pack", "p", 1.0f, "", "EUR", "", "", ""));
    // The raw calls are read here, since Described would leave out the very call being checked.
    // The custom data comes first and the event second, so that the data is in place when the
    // event goes out.
    ASSERT_EQ(rig.attributionService.Calls().size(), 2u);
    EXPECT_EQ(rig.attributionService.Calls()[0].call + " " + rig.attributionService.Calls()[0].args,
              R"(setAdditionalData {"data":{"player_tag_1":"default","player_tag_2":"","player_tag_3":"",)"
              R"("player_tag_4":"","current_goal":"OFFICE_001","first_version":"1.5","total_purchases":"2",)"
              R"("sessions":"3","bought_gems":"500","earned_gems":"40","spent_gems":"25","ads_viewed":"0",)"
              R"("total_usd":"4.99"}})");
    // The player's A/B test and variant make tag 1.
    rig.user.test_ab_current = "season_length";
    rig.user.test_ab_current_variant = "B";
    rig.ClearCalls();
    // Called directly, without an event, so the first recorded call after the clearing is the
    // custom data with the new tag.
    rig.attribution.SetAdditionalData();
    EXPECT_NE(rig.attributionService.Calls()[0].args.find(R"("player_tag_1":"season_length/B")"), std::string::npos);
    // Without the progress collector: an error naming it, and the event without custom data.
    rig.attribution.SetProgressCollector(nullptr);
    rig.ClearCalls();
    LogCapture log;
    rig.attribution.SendEvent(BusinessEvent("Pack", "p", 1.0f, "", "EUR", "", "", ""));
    EXPECT_TRUE(log.Contains("IAttributionProgressCollector", LogType::Error));
    // Exactly one call remains: the incomplete custom data is not sent in part, yet the purchase
    // itself is still reported.
    ASSERT_EQ(rig.attributionService.Calls().size(), 1u);
    EXPECT_EQ(rig.attributionService.Calls()[0].call, "sendEvent");
}

TEST(Attribution, TheServiceIsInitialisedAndStartedOnceWithTheSettingsKeyAndConsentString) {
    AnalyticsRig rig;
    EXPECT_FALSE(rig.attribution.IsInitialized());
    // The start-up steps run in this order: set-up, initialisation, start. The controller's start
    // at the end repeats the request and must add nothing, so init, the consent-string setting and
    // start each appear once.
    rig.attribution.SetupAndroid();
    rig.attribution.Initialize();
    rig.attribution.StartAnalytics();
    rig.controller.StartAttributionAnalytics();
    EXPECT_EQ(Described(rig.attributionService.Calls()),
              (Calls{R"(init {"appId":"com.example.brovan","appKeySet":true})",
                     R"(enableTcfDataCollection {"enabled":true})", "start {}"}));
    // The service's callbacks go to the receiver.
    EXPECT_TRUE(rig.attributionService.RaiseConversionDataSuccess(R"({"campaign":"spring","clicks":3})"));
    EXPECT_EQ(rig.receiver.conversionData().at("campaign"), "spring");
    rig.attributionService.SetAttributionId("install-1");
    EXPECT_EQ(rig.attribution.GetAttributionId(), "install-1");
}

TEST(Attribution, TheArchitectureGoesToTheProductServiceAlone) {
    AnalyticsRig rig;
    rig.controller.Initialize();
    rig.ClearCalls();
    rig.controller.SendArchitectureEvent();
    // The expected name follows the pointer size of the test build itself, 8 bytes giving
    // "CPU:64Bits" and otherwise "CPU:32Bits", so the test holds on both kinds of target.
    EXPECT_EQ(Described(rig.productService.Calls()),
              Calls{std::string(R"(designEvent {"name":"CPU:)") + (sizeof(void*) == 8 ? "64" : "32") + R"(Bits"})"});
    EXPECT_TRUE(rig.secondaryService.Calls().empty());
    EXPECT_TRUE(rig.attributionService.Calls().empty());
}

TEST(AttributionReceiver, ReadsObjectsAndDropsWhatIsNotOne) {
    AttributionCallbackReceiver receiver;
    // Values become strings at the top level only: true turns into "true", null into an empty
    // string, and the nested object "deep" is left out, so four members yield three entries.
    receiver.OnConversionDataSuccess(R"({"media_source":"ads","is_first_launch":true,"n":null,"deep":{"a":[1]}})");
    EXPECT_EQ(receiver.conversionData(),
              (AttributionCallbackReceiver::Data{{"media_source", "ads"}, {"is_first_launch", "true"}, {"n", ""}}));
    // The inputs fail in different ways: invalid JSON, an array, a bare string, an object longer
    // than the limit (the filler alone reaches it and the wrapping adds 8 bytes), and 200000
    // opening brackets, a depth that could exhaust the stack of a recursive parser.
    for (const std::string& bad : {std::string("not json"), std::string("[1,2]"), std::string("\"text\""),
                                   "{\"a\":\"" + std::string(AttributionCallbackReceiver::MaxDataBytes, 'x') + "\"}",
                                   std::string(200000, '[')}) {
        LogCapture log;
        receiver.OnAppOpenAttribution(bad);
        // The input is cut to 20 characters in the failure message, because two of the inputs are
        // very long.
        EXPECT_TRUE(log.Contains("is dropped", LogType::Error)) << bad.substr(0, 20);
        EXPECT_TRUE(receiver.appOpenData().empty());
    }
    // What was read before stays.
    EXPECT_EQ(receiver.conversionData().size(), 3u);
}

} // namespace
