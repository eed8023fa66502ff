/*
 * Checks how a request for an asset is answered from a published bundle or passed on to the next
 * provider, and how long the bundle stays open. The preferences lead from an asset name to a
 * bundle id, and the static model supplies that bundle's row. Assets handed out from a bundle that
 * is kept open add to its count; unloading by name or leaving the scene takes holds away, and the
 * bundle is unloaded when none are left. The last fixture drives the same chain through an
 * AssetManager, with a component that places copies on a timer and reacts to keys.
 */
#include "Core/Game/AssetsProviders/AssetManager.h"
#include "Core/Game/AssetsProviders/AtlasBundleTester.h"
#include "Core/Game/AssetsProviders/FromBundleProvider.h"
#include "Core/Game/AssetsProviders/FromResourcesFolderProvider.h"
#include "Core/Game/AssetsProviders/Tests/AssetsTestServices.h"
#include "Core/Game/Kernel/ExitSceneEvent.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Keyboard.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::AssetsProviders;
using Platform::Assets::ObjectTemplate;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::Sprite;
using Testing::AssetsTestServices;
using Testing::SpriteEntry;

// The bundle link over one published bundle "icons" (icon_ruby, icon_pearl), with the built-in resources after
// it (icon_coal).
class FromBundleProviderTest : public ::testing::Test {
protected:
    FromBundleProviderTest() {
        // The manifest writes Icon_Ruby in mixed case while its preference is in lower case, so
        // the lookup has to ignore case. The name icon_lost gets a preference but no manifest
        // entry, for the test of a bundle that lacks an asset it is said to hold.
        test.PublishBundle("icons",
                           Testing::Manifest({SpriteEntry("Assets/Bundles/Icon_Ruby.png", 1),
                                              SpriteEntry("Assets/Bundles/icon_pearl.png", 2)}),
                           {"icon_ruby", "icon_pearl", "icon_lost"});
        // No preference names icon_coal, so only the next link can answer for it.
        test.Data("icon_coal.json", R"({"type": "Sprite", "width": 3})");
    }

    // Gives a pointer into the provider's own container, or null when the bundle is not open. The
    // pointer is of no use once the entry is removed, so the tests ask again after a release.
    const FromBundleProvider::BundleData* Opened(const std::string& id) const {
        auto found = provider.openedBundles().find(id);
        return found == provider.openedBundles().end() ? nullptr : &found->second;
    }
    // The tests read the provider's state right after this call, so they rely on the event being
    // handled before Notify returns.
    void ExitScene() { test.bus.Notify(tamsel::kernel::ExitSceneEvent{}); }

    AssetsTestServices test;
    FromResourcesFolderProvider resources;
    // Comes last because it is built from the members above; it is therefore also destroyed before
    // them.
    FromBundleProvider provider{test.bus, test.model, *test.services.preferences, &resources};
};

TEST_F(FromBundleProviderTest, ANameNoBundleCarriesPassesOnAndIsNotKeptForRelease) {
    auto coal = provider.ProvideResourceByName<Sprite>("icon_coal");
    ASSERT_TRUE(coal);
    EXPECT_EQ(coal->width, 3);
    EXPECT_FALSE(provider.ProvideResourceByName<Sprite>("icon_none"));
    // Both requests used the default clean type, which lists bundle assets for release at the
    // scene's end. What the next link answers must stay off that list, as there is no bundle hold
    // to give back.
    EXPECT_TRUE(provider.toCleanOnExitSceneBundles().empty());
    EXPECT_TRUE(provider.openedBundles().empty());
    EXPECT_FALSE(provider.UnloadResource("icon_coal"));
}

TEST_F(FromBundleProviderTest, EveryAssetHandedOutHoldsItsBundleUntilItIsUnloaded) {
    auto ruby = provider.ProvideResourceByName<Sprite>("ICON_RUBY", false, CleanType::MANUAL);
    ASSERT_TRUE(ruby);
    EXPECT_EQ(ruby->width, 1);
    ASSERT_TRUE(provider.ProvideResourceByName<Sprite>("icon_pearl", false, CleanType::MANUAL));
    const FromBundleProvider::BundleData* icons = Opened("icons");
    ASSERT_TRUE(icons);
    // Holds are counted per request and not per distinct asset: ruby, pearl and ruby again make 3,
    // although both ruby requests give the same object.
    EXPECT_EQ(icons->assetsCount, 2);
    EXPECT_EQ(provider.ProvideResourceByName<Sprite>("icon_ruby", false, CleanType::MANUAL), ruby) << "the same asset";
    EXPECT_EQ(icons->assetsCount, 3);
    // Taken out of the entry now, because the entry goes with the last unload while the bundle is
    // still examined afterwards.
    auto bundle = icons->bundle;

    // Case, the clone suffix and a trailing copy number do not matter to the lookup, so both ruby
    // spellings here release icon_ruby. The count goes from 3 to 2, then 1 with pearl, and the
    // bundle stays loaded until the third call brings it to 0.
    EXPECT_TRUE(provider.UnloadResource("Icon_Ruby(Clone)")) << "a copy's name finds its original";
    EXPECT_TRUE(provider.UnloadResource("icon_pearl"));
    EXPECT_TRUE(bundle->isLoaded());
    EXPECT_TRUE(provider.UnloadResource("ICON_RUBY(CLONE) (1)"));
    EXPECT_FALSE(Opened("icons"));
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(bundle->releasedLoadedAssets());
    EXPECT_FALSE(provider.UnloadResource("icon_ruby")) << "nothing holds it any more";
}

TEST_F(FromBundleProviderTest, AClosedBundleHandsOutTheAssetAndIsNotKept) {
    // With true as the second argument the bundle is not kept open after the request, so no hold
    // is recorded, yet the sprite can still be read.
    auto ruby = provider.ProvideResourceByName<Sprite>("icon_ruby", true, CleanType::MANUAL);
    ASSERT_TRUE(ruby);
    EXPECT_EQ(ruby->width, 1);
    EXPECT_TRUE(provider.openedBundles().empty());
}

TEST_F(FromBundleProviderTest, ABundleWithoutTheAssetOrThatCannotBeOpenedAnswersNothing) {
    // "icon_lost" is said to be in the bundle but is not: the next link is asked, and the bundle not kept.
    EXPECT_FALSE(provider.ProvideResourceByName<Sprite>("icon_lost"));
    EXPECT_TRUE(provider.openedBundles().empty());

    test.services.preferences->SetString("icon_gone", "missing_bundle");
    EXPECT_FALSE(provider.ProvideResourceByName<Sprite>("icon_gone")) << "no row for the bundle";
    EXPECT_FALSE(test.services.analytics.Events().empty()) << "the missing row is reported by the model";

    // The row and its checksum are made from this very text, so they agree with it. What fails is
    // the manifest itself, where assets is a number instead of a list.
    test.PublishBundle("broken", "{\"assets\": 1}", {"icon_broken"});
    LogCapture log;
    EXPECT_FALSE(provider.ProvideResourceByName<Sprite>("icon_broken"));
    EXPECT_TRUE(log.Contains("#AssetManager# The bundle broken cannot be opened: ", LogType::Error));
    EXPECT_TRUE(provider.openedBundles().empty());
}

TEST_F(FromBundleProviderTest, LeavingASceneReleasesWhatWasTakenForItOnce) {
    ASSERT_TRUE(provider.ProvideResourceByName<Sprite>("icon_ruby"));
    ASSERT_TRUE(provider.ProvideResourceByName<Sprite>("icon_pearl"));
    ASSERT_TRUE(provider.ProvideResourceByName<Sprite>("icon_pearl", false, CleanType::MANUAL));
    // Pearl was taken twice but is listed once, since a manual request is not registered for the
    // scene. Of the 3 holds, leaving the scene gives back the 2 listed ones and 1 remains.
    EXPECT_EQ(provider.toCleanOnExitSceneBundles(), (std::vector<std::string>{"icon_ruby", "icon_pearl"}));
    ExitScene();
    ASSERT_TRUE(Opened("icons")) << "the manual one still holds it";
    EXPECT_EQ(Opened("icons")->assetsCount, 1);
    EXPECT_TRUE(provider.toCleanOnExitSceneBundles().empty());

    // The names already released do not release the manual holder at the next scene change.
    ExitScene();
    ASSERT_TRUE(Opened("icons"));
    EXPECT_TRUE(Opened("icons")->bundle->isLoaded());
    EXPECT_TRUE(provider.UnloadResource("icon_pearl"));
    EXPECT_FALSE(Opened("icons"));
}

TEST_F(FromBundleProviderTest, DisposedItUnloadsEveryBundleAndHearsNoMoreSceneChanges) {
    ASSERT_TRUE(provider.ProvideResourceByName<Sprite>("icon_ruby"));
    // Kept aside because Dispose empties the map through which the bundle was found.
    auto bundle = Opened("icons")->bundle;
    provider.Dispose();
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(bundle->releasedLoadedAssets());
    EXPECT_TRUE(provider.openedBundles().empty());
    // The provider is the one subscriber this fixture puts on the bus, so an empty event means
    // that it has unsubscribed.
    EXPECT_FALSE(test.bus.Contains<tamsel::kernel::ExitSceneEvent>());
}

// The developer probe over the whole chain, with a bundle that carries its templates.
class AtlasBundleTesterTest : public ::testing::Test {
protected:
    AtlasBundleTesterTest() {
        test.PublishBundle(
            "prefabs",
            Testing::Manifest(
                {R"({"path": "Assets/Bundles/goldIcon.prefab", "type": "SceneObject", "object": {"name": "goldIcon"}})"}),
            {"goldicon"});
        container.Bind<Tamsel::Messaging::IMessageBus>().FromInstance(test.bus);
        // The tester gets the same manager the test holds, so the test can ask it afterwards
        // whether any hold is left.
        container.Bind<IAssetProvider>().FromInstance(manager);
        tester.maxTime = 0.05f;
        tester.asset = AtlasBundleTester::Asset::goldIcon;
        tester.parent = &parent;
        // The bindings have to exist before this call resolves them. The world is first stepped in
        // the test body, when the timer, asset and parent are already set.
        container.Inject(static_cast<Platform::DI::IInjectable&>(tester));
    }

    AssetsTestServices test;
    AssetManager manager{test.bus, test.model, nullptr, *test.services.preferences};
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    Platform::Engine::SceneObject& parent = world.CreateObject("Parent");
    AtlasBundleTester& tester = world.CreateObject("Tester").AddComponent<AtlasBundleTester>();
};

TEST_F(AtlasBundleTesterTest, PlacesCopiesOnItsTimerAndDrivesTheBundleSourceByKeys) {
    ASSERT_TRUE(world.RunUntil([&] { return tester.gos.size() == 2; }, 20));
    ASSERT_TRUE(tester.gos.back().Get());
    EXPECT_EQ(tester.gos.back()->name(), "goldIcon(Clone)");
    EXPECT_EQ(tester.gos.back()->parent(), &parent);

    // "2" unloads the newest copy by its name: one of the two holds on the bundle is gone.
    tester.maxTime = 1000.0f;
    // With the timer raised first, no new copy should be placed during these steps, so the drop
    // from 2 to 1 comes from the unload alone.
    Platform::Engine::Keyboard::Of(world).Press("2");
    world.Step();
    EXPECT_EQ(tester.gos.size(), 1u);
    // "1" leaves the scene: the other hold goes, and with it the bundle.
    Platform::Engine::Keyboard::Of(world).Press("1");
    world.Step();
    EXPECT_FALSE(manager.UnloadResource("goldIcon")) << "no bundle holds it any more";
}

TEST_F(AtlasBundleTesterTest, WithoutTheTemplateItPlacesNothing) {
    // This name has neither a preference nor a data file in the fixture, so the request finds
    // nothing to place.
    tester.asset = AtlasBundleTester::Asset::Slime_Blue;
    LogCapture log;
    world.Run(10);
    EXPECT_TRUE(tester.gos.empty());
    EXPECT_TRUE(log.Contains("#AssetManager# No object template Slime_Blue to place", LogType::Warning));
}

} // namespace
