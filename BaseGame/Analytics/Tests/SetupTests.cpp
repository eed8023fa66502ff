/*
 * Checks how the analytics code is configured and put together: picking a funnel from the user's
 * index, reading statistics from the dynamic model, loading the settings files, and binding it all
 * in a container. The first two tests build their objects by hand. The `Installer` fixture offers
 * the rig's services to a container, and a test then runs the installers, builds the container and
 * resolves from it. The last test changes the application's data path, which is shared state, and
 * puts it back at the end.
 */
#include "BaseGame/Analytics/AnalyticsController.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionSettings.h"
#include "BaseGame/Analytics/AttributionStatisticsCollector.h"
#include "BaseGame/Analytics/DIAnalyticsControllerInstaller.h"
#include "BaseGame/Analytics/FunnelSettings.h"
#include "BaseGame/Analytics/FunnelSystem.h"
#include "BaseGame/Analytics/FunnelSystemInstaller.h"
#include "BaseGame/Analytics/IAttributionInfo.h"
#include "BaseGame/Analytics/SettingsHack.h"
#include "BaseGame/Analytics/Tests/AnalyticsRig.h"
#include "Core/Game/Analytics/CompleteRegistrationEvent.h"
#include "Core/Game/Analytics/IFunnelSystem.h"
#include "Core/Game/Base/Model/Game/FrameworkDynamicModel.h"
#include "Platform/Engine/World.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Analytics;
using namespace Tamsel::Analytics::Testing;
namespace Model = Tamsel::Core::Game::Base::Model;

// An index counts only when it is at least 0 and below the number of names. With two names, 0 and
// 1 give "organic" and "paid"; 2 is the first index past the end, and -1 and -7 lie below the
// start, so those three give no funnel and an empty id.
TEST(Funnel, TheUserModelsIndexNamesAFunnelOnlyWithinTheNames) {
    AnalyticsRig rig;
    FunnelSettings settings{{"organic", "paid"}};
    for (const auto& [funnel, id] :
         std::vector<std::pair<int, std::string>>{{-1, ""}, {0, "organic"}, {1, "paid"}, {2, ""}, {-7, ""}}) {
        rig.user.funnel = funnel;
        // Built anew for each index, after the model has changed, so the result does not depend on
        // when the system reads the user.
        const FunnelSystem funnels(rig.user, settings);
        EXPECT_EQ(funnels.HasFunnel(), !id.empty()) << funnel;
        EXPECT_EQ(funnels.FunnelId(), id) << funnel;
    }
}

TEST(Statistics, TheCollectorReadsTheServersStatisticsAndZeroForAnAbsentOne) {
    Tamsel::Json::Testing::JsonTestSystem json;
    Model::FrameworkDynamicModel dynamicModel(json.json);
    auto statistic = [&](const std::string& name, int whole, float number) {
        auto record = std::make_shared<Model::StatisticsDynamicModel>();
        record->id = name;
        record->int_value = whole;
        record->float_value = number;
        dynamicModel.SetStatistic(name, record);
    };
    // The two numbers in each record differ, so reading the wrong field would fail: the version
    // and the USD total come from `float_value` (0.25 and 12.5), the session count from
    // `int_value` (4, not 99).
    statistic("FIRST_CLIENT_VERSION", 9, 0.25f);
    statistic("NUM_SESSIONS", 4, 99.0f);
    statistic("TOTAL_USD", 1, 12.5f);
    const AttributionStatisticsCollector collector(&dynamicModel);
    EXPECT_EQ(collector.GetFirstVersion(), 0.25f);
    EXPECT_EQ(collector.GetTotalSessions(), 4);
    EXPECT_EQ(collector.GetTotalUsd(), 12.5f);
    // No gem statistic was set above, so an absent record reads as 0.
    EXPECT_EQ(collector.GetBoughtGems(), 0);
    EXPECT_EQ(AttributionStatisticsCollector().GetSpentGems(), 0) << "no dynamic model";
}

// The shipped settings read, and the installer composes the facade over bound services.
class Installer : public ::testing::Test {
protected:
    // Must run before `Build`, so that the installers' bindings find these services when they are
    // resolved.
    void Bind(Platform::DI::DiContainer& c) {
        c.Bind<Platform::Analytics::IProductAnalyticsService>().FromInstance(rig.productService);
        c.Bind<Platform::Analytics::ISecondaryAnalyticsService>().FromInstance(rig.secondaryService);
        c.Bind<Platform::Analytics::IAppEventsService>().FromInstance(rig.appEventsService);
        c.Bind<Platform::Analytics::IAttributionService>().FromInstance(rig.attributionService);
        c.Bind<Tamsel::Core::User::UserModel>().FromInstance(rig.user);
    }

    // Declared before the container, so it is destroyed after it and the bound instances outlive
    // the container that refers to them.
    AnalyticsRig rig;
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
};

TEST_F(Installer, TheShippedSettingsReportInDevelopmentAndHoldNoKey) {
    std::string error;
    const auto analytics = Platform::Settings::SettingsFile::Load<AnalyticsSettings>("AnalyticsSettings", error);
    // Fatal on failure, because the next line dereferences the result.
    ASSERT_TRUE(analytics) << error;
    EXPECT_TRUE(analytics->_analyticsInDevelopmentEnabled);
    const auto attribution = Platform::Settings::SettingsFile::Load<AttributionSettings>("AttributionSettings", error);
    ASSERT_TRUE(attribution) << error;
    EXPECT_EQ(attribution->AppKey, "");
    const auto funnels = Platform::Settings::SettingsFile::Load<FunnelSettings>("FunnelSettings", error);
    ASSERT_TRUE(funnels) << error;
    EXPECT_FALSE(funnels->funnelNames.empty());
}

TEST_F(Installer, BindsTheFacadeAsTheOneProviderOverTheServices) {
    Bind(container);
    DIAnalyticsControllerInstaller({true}, {"", "app", ""}).InstallBindings(container);
    FunnelSystemInstaller({{"organic"}}).InstallBindings(container);
    container.Build();
    auto& analytics = container.Resolve<IAnalyticsProvider>();
    // The cast gives the address of the controller's interface part, so equality shows that both
    // bindings lead to one object rather than two.
    EXPECT_EQ(&analytics, static_cast<IAnalyticsProvider*>(&container.Resolve<AnalyticsController>()));
    EXPECT_EQ(&container.Resolve<IAttributionInfo>(),
              static_cast<IAttributionInfo*>(&container.Resolve<AttributionAnalyticsProvider>()));
    rig.user.funnel = 0;
    EXPECT_EQ(container.Resolve<IFunnelSystem>().FunnelId(), "organic");
    // The collectors bound reach the attribution provider: only the progress collector is missing until the
    // launch report sets it.
    Platform::Engine::LogCapture log;
    analytics.SendEvent(Tamsel::Analytics::CompleteRegistrationEvent());
    EXPECT_TRUE(log.Contains("IAttributionProgressCollector", Platform::Engine::LogType::Error));
    EXPECT_EQ(rig.attributionService.Calls().back().call, "sendEvent");
    EXPECT_EQ(rig.appEventsService.Calls().back().call, "logAppEvent");
}

// `Chosen` returns the given settings unless the build is a development one, a world is passed,
// and that world's hack names a settings file that exists. The given value is true and the file's
// is false, so false shows that the file was used.
TEST_F(Installer, ADevelopersSettingsHackReplacesTheSettingsInDevelopmentBuildsOnly) {
    Platform::Testing::TemporaryFolder data("analytics_hack");
    std::filesystem::create_directories(data / "Settings");
    data.Write("Settings/OffInDevelopment.json", R"({"_analyticsInDevelopmentEnabled": false})");
    // Kept so that the path can be restored below; the hack's file is looked up under the data
    // path.
    const auto shippedData = Platform::Engine::Application::dataPath();
    Platform::Engine::Application::SetDataPath(data.path());
    auto& hack = world.CreateObject("Hack").AddComponent<SettingsHack>();
    const AnalyticsSettings given{true};
    {
        // The enclosing braces end this object's life before the release case creates its own.
        DevelopmentBuild development(true);
        EXPECT_TRUE(DIAnalyticsControllerInstaller::Chosen(given, nullptr)._analyticsInDevelopmentEnabled);
        EXPECT_TRUE(DIAnalyticsControllerInstaller::Chosen(given, &world)._analyticsInDevelopmentEnabled)
            << "a hack that names no file";
        hack.analyticsSettings = "OffInDevelopment";
        EXPECT_FALSE(DIAnalyticsControllerInstaller::Chosen(given, &world)._analyticsInDevelopmentEnabled);
        // A name without a file falls back to the given settings.
        hack.analyticsSettings = "Missing";
        EXPECT_TRUE(DIAnalyticsControllerInstaller::Chosen(given, &world)._analyticsInDevelopmentEnabled);
    }
    {
        DevelopmentBuild release(false);
        // The same name that switched reporting off above has no effect here.
        hack.analyticsSettings = "OffInDevelopment";
        EXPECT_TRUE(DIAnalyticsControllerInstaller::Chosen(given, &world)._analyticsInDevelopmentEnabled);
    }
    // The checks above are non-fatal, so this line is still reached after one of them fails.
    Platform::Engine::Application::SetDataPath(shippedData);
}

} // namespace
