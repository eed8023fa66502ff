/*
 * Builds a complete analytics stack for tests on top of recording services, so that a test can
 * send an event at the controller or at one provider and then read back which service calls came
 * out. The providers, the collectors and the controller are wired together over the same settings,
 * user and game data, which a test may change between sends. A test normally initialises the
 * controller, clears the recorded calls, acts, and compares the described calls with the expected
 * text. A scope guard for the development-build flag and a formatter for recorded calls complete
 * the set.
 */
#pragma once

#include "BaseGame/Analytics/AnalyticsController.h"
#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "BaseGame/Analytics/AppEventsAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionCallbackReceiver.h"
#include "BaseGame/Analytics/AttributionPlayerTagCollector.h"
#include "BaseGame/Analytics/AttributionSettings.h"
#include "BaseGame/Analytics/BrovanCollector.h"
#include "BaseGame/Analytics/EditorAnalyticsProvider.h"
#include "BaseGame/Analytics/IAttributionStatisticsCollector.h"
#include "BaseGame/Analytics/ProductAnalyticsProvider.h"
#include "BaseGame/Analytics/SecondaryAnalyticsProvider.h"
#include "Core/Game/Base/Model/Game/FrameworkStaticModel.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Video/Consent/RecordingConsentService.h"
#include "Platform/Analytics/AdImpressionFeed.h"
#include "Platform/Analytics/RecordingAppEventsService.h"
#include "Platform/Analytics/RecordingAttributionService.h"
#include "Platform/Analytics/RecordingProductAnalyticsService.h"
#include "Platform/Analytics/RecordingSecondaryAnalyticsService.h"
#include "Platform/Engine/Application.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Analytics::Testing {

// Fixed statistics, so that the custom data is known.
struct FixedStatistics final : IAttributionStatisticsCollector {
    // These numbers come out as strings in the custom data that goes with attribution events: 1.5f
    // as "1.5", 500 as "500" and 4.99f as "4.99". Changing one breaks the exact text expected in
    // the attribution test.
    float GetFirstVersion() const override { return 1.5f; }
    int GetTotalPurchases() const override { return 2; }
    int GetTotalSessions() const override { return 3; }
    int GetBoughtGems() const override { return 500; }
    int GetEarnedGems() const override { return 40; }
    int GetSpentGems() const override { return 25; }
    int GetAdsViewed() const override { return 0; }
    float GetTotalUsd() const override { return 4.99f; }
};

// The analytics as the installer composes them, over the four services' recording fakes, a consent service,
// game data with the premium "gems" and plain "money", a user model, and the three collectors. Analytics are on.
struct AnalyticsRig {
    AnalyticsRig() {
        auto gems = std::make_shared<Core::Game::Base::Model::ResourceStaticModel>();
        gems->id = "gems";
        // Only this resource is marked premium, which is what separates the spends: a spend of
        // gems is expected at the attribution service as af_spent_credits, while a spend of money
        // is not.
        gems->premium = true;
        gameData.SetResource("gems", gems);
        auto money = std::make_shared<Core::Game::Base::Model::ResourceStaticModel>();
        money->id = "money";
        gameData.SetResource("money", money);
        attribution.SetGameStaticModel(&gameData);
        attribution.SetPlayerTagCollector(playerTags);
        attribution.SetProgressCollector(std::make_shared<BrovanCollector>());
        attribution.SetStatisticsCollector(std::make_shared<FixedStatistics>());
    }

    // The calls of each service so far, and a fresh start for them.
    void ClearCalls() {
        productService.Clear();
        secondaryService.Clear();
        appEventsService.Clear();
        attributionService.Clear();
    }

    // The three currencies cover the naming rules: plain letters, letters with a digit and an
    // underscore, and digits alone.
    Platform::Analytics::RecordingProductAnalyticsService productService{{"money", "gems_2", "123"}};
    Platform::Analytics::RecordingSecondaryAnalyticsService secondaryService;
    Platform::Analytics::RecordingAppEventsService appEventsService;
    Platform::Analytics::RecordingAttributionService attributionService;
    Platform::Analytics::AdImpressionFeed impressions;
    Video::Consent::RecordingConsentService consent;
    AnalyticsSettings settings{true};
    AttributionSettings attributionSettings{"THE-APP-KEY", "com.example.brovan", "1234"};
    AttributionCallbackReceiver receiver;
    Core::Game::Base::Model::Testing::ModelTestServices services;
    // Members are initialised in the order of declaration, so the model services must stand above
    // the game data and the user, which are built from them. The user in turn must stand above the
    // tag collector, which is given its address.
    Core::Game::Base::Model::FrameworkStaticModel gameData{services.Services()};
    Core::User::UserModel user{services.json.json};
    std::shared_ptr<AttributionPlayerTagCollector> playerTags = std::make_shared<AttributionPlayerTagCollector>(&user);

    ProductAnalyticsProvider product{productService, settings, &impressions};
    // The lookup captures the rig itself, so a rig has to stay where it was built: in a copy the
    // lookup would still read the consent of the first rig.
    SecondaryAnalyticsProvider secondary{secondaryService, [this] { return &consent; }};
    AppEventsAnalyticsProvider appEvents{appEventsService, settings};
    AttributionAnalyticsProvider attribution{attributionService, attributionSettings, receiver, settings};
    EditorAnalyticsProvider editor;
    AnalyticsController controller{{product, appEvents, attribution, secondary, editor}, settings};
};

// Sets the development-build flag for a scope.
struct DevelopmentBuild {
    // The old flag is read in the initialiser list, before the body overwrites it. Nested guards
    // therefore unwind correctly: an inner one set to false gives back the outer one's true, and
    // the outer one gives back the value from before both.
    explicit DevelopmentBuild(bool value) : before(Platform::Engine::Application::isDevelopmentBuild()) {
        Platform::Engine::Application::SetDevelopmentBuild(value);
    }
    ~DevelopmentBuild() { Platform::Engine::Application::SetDevelopmentBuild(before); }
    bool before;
};

// The calls as "<call> <args>", leaving out the custom data set before every attribution event.
inline std::vector<std::string> Described(const std::vector<Platform::Analytics::ServiceCall>& calls) {
    // The order of the calls is kept. A service that was only given custom data yields an empty
    // list here, so a test that cares about that call has to look at the raw calls instead.
    std::vector<std::string> described;
    for (const auto& call : calls)
        if (call.call != "setAdditionalData") described.push_back(call.call + " " + call.args);
    return described;
}

} // namespace Tamsel::Analytics::Testing
