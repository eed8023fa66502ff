#include "Core/Game/AssetsProviders/BundleRepositories.h"
#include "Core/Game/AssetsProviders/Tests/AssetsTestServices.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::AssetsProviders;
using Platform::Assets::ObjectTemplate;
using Platform::Engine::Sprite;

// A component the bundle's templates may carry.
class Coin : public Platform::Engine::Component {};

class BundleRepositoriesTest : public ::testing::Test {
protected:
    BundleRepositoriesTest() {
        // The manifest names its component by this same string, so the two must match for goldIcon
        // to carry a Coin.
        Platform::SceneData::ComponentRegistry::Global().Register<Coin>("BundleRepositoriesTest.Coin");
        test.services.folder.Write(
            "server/prefabs",
            Testing::Manifest({
                Testing::SpriteEntry("Assets/Bundles/icon_coin.png", 8),
                R"({"path": "Assets/Bundles/goldIcon.prefab", "type": "SceneObject",
                "object": {"name": "goldIcon", "components": [{"type": "BundleRepositoriesTest.Coin"}]}})",
                R"({"path": "Assets/Bundles/plain.prefab", "type": "SceneObject", "object": {"name": "plain"}})",
            }));
    }

    // Name and file are separate so that a test can reuse a taken name with another file, or ask
    // for a file that was never written. The config points at the fixture's host and captures the
    // fixture, so it must not outlive it.
    RepositoryConfig Config(const std::string& name, const std::string& file) {
        RepositoryConfig config;
        config.routineHost = &host;
        config.bundleName = name;
        config.url = "file://" + (test.services.folder / "server" / file).string();
        config.version = 3;
        config.taskOnError = [this](const std::exception& error) { errors.emplace_back(error.what()); };
        return config;
    }
    // Runs the repository's download to its end.
    void Download(BundleRepository& repository) {
        auto task = repository.InitializeRepositoryTask();
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // it.
        ASSERT_TRUE(task);
        bool finished = false;
        task->Then([&] { finished = true; });
        task->Run();
        // Either outcome ends the wait: the task's completion or an error reported through the
        // callback.
        world.RunUntil([&] { return finished || !errors.empty(); }, 10);
    }

    Testing::AssetsTestServices test;
    Platform::Engine::World world;
    // Declared after the world because members are initialised in declaration order and this one
    // is made from it.
    Platform::Engine::Component& host = world.CreateObject("Host").AddComponent<Coin>();
    BundleRepositories repositories;
    std::vector<std::string> errors;
};

TEST_F(BundleRepositoriesTest, ARepositoryServesItsBundleOnceItsDownloadSucceeds) {
    auto repository = repositories.CreateNewBundleRepositoryWithConfig(Config("prefabs", "prefabs"));
    ASSERT_TRUE(repository);
    // The file differs here, so the refusal rests on the name alone.
    EXPECT_FALSE(repositories.CreateNewBundleRepositoryWithConfig(Config("prefabs", "other"))) << "the name is taken";
    EXPECT_EQ(repository->Name(), "prefabs");
    EXPECT_EQ(repository->Version(), 3u);
    EXPECT_FALSE(repositories.IsRepositoryInitializated("prefabs"));
    EXPECT_FALSE(repositories.GetResourceFromBundle("prefabs", "goldIcon"));
    EXPECT_TRUE(repositories.GetResourcesFromBundleWithComponent<Coin>("prefabs").empty());

    Download(*repository);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(repositories.IsRepositoryInitializated("prefabs"));
    EXPECT_FLOAT_EQ(repositories.GetBundleProgress("prefabs"), 0.0f) << "no download in progress";
    // The manifest has one sprite and two templates. The template query below therefore gives 2,
    // and the Coin filter leaves 1, as plain lists no components.
    EXPECT_EQ(repository->GetAssetNames().size(), 3u);
    ASSERT_TRUE(repositories.GetResourceFromBundle("prefabs", "goldIcon"));
    EXPECT_FALSE(repositories.GetResourceFromBundle("prefabs", "icon_coin")) << "a sprite is not a template";
    EXPECT_EQ(repositories.GetResourceFromBundle<Sprite>("prefabs", "icon_coin")->width, 8);
    EXPECT_EQ(repositories.GetResourcesFromBundle<ObjectTemplate>("prefabs")->size(), 2u);
    auto withCoin = repositories.GetResourcesFromBundleWithComponent<Coin>("prefabs");
    ASSERT_EQ(withCoin.size(), 1u);
    EXPECT_EQ(withCoin[0]->name(), "goldIcon");

    EXPECT_FALSE(repositories.GetResourcesFromBundle<Sprite>("other")) << "no repository";
    EXPECT_FALSE(repositories.IsRepositoryInitializated(""));

    auto taken = repositories.GetResourceFromBundle<Sprite>("prefabs", "icon_coin");
    // Freeing the resources leaves the repository registered, so the first unload still finds the
    // name and the second does not.
    repositories.FreeBundlesResources();
    EXPECT_EQ(taken->width, 8) << "what was taken stays";
    EXPECT_TRUE(repositories.UnloadRepository("prefabs"));
    EXPECT_FALSE(repositories.UnloadRepository("prefabs"));
    EXPECT_FALSE(repositories.IsRepositoryInitializated("prefabs"));
}

TEST_F(BundleRepositoriesTest, AFailedDownloadIsReportedAndLeavesTheRepositoryInError) {
    // Nothing is written to the server folder under this name, so the download has no file to
    // read.
    auto repository = repositories.CreateNewBundleRepositoryWithConfig(Config("missing", "missing"));
    Download(*repository);
    ASSERT_EQ(errors.size(), 1u);
    // A search by rfind from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(errors[0].rfind("WWW download had an error:Cannot download ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(" (url:file://"), std::string::npos) << errors[0];
    EXPECT_FALSE(repository->Initialized());
    EXPECT_TRUE(repository->GetAssetNames().empty());
}

TEST_F(BundleRepositoriesTest, WithoutARoutineHostThereIsNoDownloadTask) {
    RepositoryConfig config = Config("prefabs", "prefabs");
    config.routineHost = {};
    auto repository = repositories.CreateNewBundleRepositoryWithConfig(config);
    EXPECT_FALSE(repository->InitializeRepositoryTask());
}

} // namespace
