/*
 * Checks the asset chain through AssetManager: which source answers, when a request stops or falls
 * through, what is logged and what is released. The fixture puts the same names in several sources
 * with distinct sprite widths. Tests that change the atlases or their settings do so before Make,
 * because the chain is put together when the manager is made. Separate tests cover the settings
 * file, the shipped data and the older atlas on its own.
 */
#include "Core/Game/AssetsProviders/AssetManager.h"
#include "Core/Game/AssetsProviders/Atlas.h"
#include "Core/Game/AssetsProviders/CustomAtlasSettings.h"
#include "Core/Game/AssetsProviders/DIBundleInstaller.h"
#include "Core/Game/AssetsProviders/Tests/AssetsTestServices.h"
#include "Core/Game/Kernel/ExitSceneEvent.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/Assets/SpriteAtlas.h"
#include "Platform/Engine/Log.h"
#include "Platform/Settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Tamsel::Core::Game::AssetsProviders;
using Platform::Assets::ObjectTemplate;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::Sprite;
using Testing::AssetsTestServices;

// One name in several sources; each source's sprites have a width of its own, so the width tells which
// source answered.
class AssetManagerTest : public ::testing::Test {
protected:
    // Numbered in search order, so a lower width means an earlier source. The JSON below repeats 4
    // and 5 for the last two.
    static constexpr int FromBundle = 1, FromFirstAtlas = 2, FromSecondAtlas = 3, FromOlderAtlas = 4, FromResources = 5;

    AssetManagerTest() {
        settings.Atlases.BuildAtlases = {"Atlases/First", "Atlases/Second"};
        // in_bundle is also in this atlas, and in_atlases is in both, so a wrong order shows:
        // in_bundle would come back with 2 instead of 1.
        test.Atlas("Atlases/First", {"in_bundle", "in_atlases"}, FromFirstAtlas);
        test.Atlas("Atlases/Second", {"in_atlases", "in_second"}, FromSecondAtlas);
        // in_older is listed with 4 and then 40, so a lookup where the last entry won would return
        // 40. in_second is repeated here to show that the sprite atlases are asked before the
        // older one.
        test.Data("SpriteAtlas.json", R"({"type": "Atlas", "spritesData": [
            {"name": "in_second", "sprite": {"width": 4}}, {"name": "in_older", "sprite": {"width": 4}},
            {"name": "in_older", "sprite": {"width": 40}}]})");
        // in_atlases and in_older have a fallback of width 5 here, in_second has none; the tests
        // that take a source away build on this.
        for (const char* name : {"in_atlases", "in_older", "in_resources"})
            test.Data(std::string(name) + ".json", R"({"type": "Sprite", "width": 5})");
        // The manifest holds the sprite's path, the list after it the lower-case file name, which
        // is the form FromBundleProvider looks up.
        test.PublishBundle("icons",
                           Testing::Manifest({Testing::SpriteEntry("Assets/Bundles/in_bundle.png", FromBundle)}),
                           {"in_bundle"});
    }

    // Takes a pointer so that a test can pass null for settings that are not bound. The manager
    // uses the fixture's bus, so it has to go before the fixture does, as a local of the test body
    // will.
    std::unique_ptr<AssetManager> Make(const CustomAtlasSettings* atlasSettings) {
        return std::make_unique<AssetManager>(test.bus, test.model, atlasSettings, *test.services.preferences);
    }
    std::unique_ptr<AssetManager> Make() { return Make(&settings); }

    AssetsTestServices test;
    CustomAtlasSettings settings;
};

TEST_F(AssetManagerTest, ASpriteComesFromTheFirstSourceInChainOrderThatHasIt) {
    // Capturing starts before Make, so the check below covers errors made while the chain is
    // built.
    LogCapture log;
    auto manager = Make();
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    const struct {
        const char* name;
        int width;
    } cases[] = {
        {"in_bundle", FromBundle},    {"in_atlases", FromFirstAtlas},  {"in_second", FromSecondAtlas},
        {"in_older", FromOlderAtlas}, {"in_resources", FromResources},
    };
    // in_second, for example, must give 3 from the second atlas, although the older atlas has it
    // with 4.
    for (const auto& c : cases) {
        std::shared_ptr<Sprite> sprite = manager->ProvideResourceByName<Sprite>(c.name);
        ASSERT_TRUE(sprite) << c.name;
        EXPECT_EQ(sprite->width, c.width) << c.name;
    }
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("in_older")->width, FromOlderAtlas) << "the first entry wins";
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("in_resources")->width, FromResources)
        << "the older atlas hands a name it lacks on to the resources";
}

TEST_F(AssetManagerTest, ANameNoSourceHasOrOfAnotherTypeGivesNothing) {
    test.Data("goldIcon.json", R"({"type": "SceneObject", "object": {"name": "goldIcon"}})");
    auto manager = Make();
    // Started after Make, so that only messages from the requests count.
    LogCapture log;
    EXPECT_FALSE(manager->ProvideResourceByName<Sprite>("icon_nowhere"));
    EXPECT_EQ(log.Messages().size(), 0u) << "a name found nowhere is not an error";
    // An atlas has the name: a template request stops there, although the resources have one of that name.
    test.Data("in_atlases.json", R"({"type": "SceneObject", "object": {"name": "in_atlases"}})");
    EXPECT_FALSE(manager->ProvideResourceByName<ObjectTemplate>("in_atlases"));
    // The older atlas has this name as a sprite and ends the request there, before the resources
    // are asked.
    EXPECT_FALSE(manager->ProvideResourceByName<Platform::Assets::SpriteAtlas>("in_older"));
    // goldIcon exists only as a template, so the same name succeeds with this type and fails with
    // the next.
    EXPECT_TRUE(manager->ProvideResourceByName<ObjectTemplate>("goldIcon"));
    EXPECT_FALSE(manager->ProvideResourceByName<Sprite>("goldIcon"));
}

TEST_F(AssetManagerTest, ANameThatLeavesTheResourcesFolderIsRefusedAndLogged) {
    // A real file above the data folder: without it "../outside" would find nothing even if no
    // path check were made.
    test.services.folder.Write("outside.json", R"({"type": "Sprite"})");
    test.Data("Sprites/inside.json", R"({"type": "Sprite"})");
    auto manager = Make();
    // The names cover a climb out at the start and from a subfolder, a leading slash, a backslash,
    // a colon and a control character. A missing file gives null as well, so the log line is what
    // tells a refusal apart.
    for (const char* name : {"../outside", "Sprites/../../outside", "/Sprites/inside", "Sprites\\inside",
                             "C:Sprites/inside", "Sprites/inside\n#AssetManager# forged"}) {
        LogCapture log;
        EXPECT_FALSE(manager->ProvideResourceByName<Sprite>(name)) << name;
        EXPECT_TRUE(log.Contains("#AssetManager# Refused the resource path", LogType::Error)) << name;
    }
    LogCapture log;
    // The newline is below 0x20, so Printable shows it as a question mark and the forged text
    // stays inside the one message.
    manager->ProvideResourceByName<Sprite>("Sprites/inside\n#AssetManager# forged");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message.find('\n'), std::string::npos) << "a control character cannot start a line";
    EXPECT_TRUE(manager->ProvideResourceByName<Sprite>("Sprites/inside"));
    // A single dot segment stays inside the folder and is accepted.
    EXPECT_TRUE(manager->ProvideResourceByName<Sprite>("Sprites/./inside"));
}

TEST_F(AssetManagerTest, WithoutTheOlderAtlasTheChainSkipsIt) {
    // The fixture's constructor wrote this file, so it has to go before Make.
    std::filesystem::remove(test.services.folder / "data" / "SpriteAtlas.json");
    LogCapture log;
    auto manager = Make();
    EXPECT_TRUE(log.Contains("#AssetManager# Atlas is not created!", LogType::Error));
    EXPECT_EQ(manager->ProvideResourceByName<Sprite>("in_second")->width, FromSecondAtlas);
    // With its atlas gone, in_older falls through to the resources and gives 5 instead of 4.
    EXPECT_EQ(manager->ProvideResourceByName<Sprite>("in_older")->width, FromResources);
    // Cleared so that the last check sees the message of the direct request, not the one from
    // Make.
    log.Clear();
    // The direct request gives nothing here, although the resources hold in_older; without the
    // older atlas it does not go on to them.
    EXPECT_FALSE(manager->ProvideSpriteFromAtlasByName("in_older"));
    EXPECT_TRUE(log.Contains("#AssetManager# Atlas is not created!", LogType::Error));
}

TEST_F(AssetManagerTest, WithoutAtlasSettingsTheSpriteAtlasesAreNotSearched) {
    LogCapture log;
    auto manager = Make(nullptr);
    EXPECT_TRUE(log.Contains("ERROR: Atlases or BuildAtlases is NULL in CustomAtlasSettings", LogType::Error));
    // in_atlases drops to the resources, 5, because the older atlas lacks it; in_second drops only
    // to the older atlas, 4.
    EXPECT_EQ(manager->ProvideResourceByName<Sprite>("in_atlases")->width, FromResources);
    EXPECT_EQ(manager->ProvideResourceByName<Sprite>("in_second")->width, FromOlderAtlas);
}

TEST_F(AssetManagerTest, AMissingBuiltInAtlasIsLoggedAndTheOthersServe) {
    settings.Atlases.BuildAtlases = {"Atlases/Gone", "Atlases/Second"};
    LogCapture log;
    auto manager = Make();
    EXPECT_TRUE(log.Contains("#AssetManager# The built-in sprite atlas Atlases/Gone is not there", LogType::Error));
    // The missing atlas comes first in the list, so an answer of 3 shows that the search still
    // reaches the entry after it.
    EXPECT_EQ(manager->ProvideResourceByName<Sprite>("in_atlases")->width, FromSecondAtlas);
}

TEST_F(AssetManagerTest, BundleAtlasesAreOpenedAndKeptButNotSearched) {
    test.PublishBundle("shop",
                       Testing::Manifest({R"({"path": "Assets/Bundles/ShopAtlas.spriteatlas", "type": "SpriteAtlas",
                                                      "sprites": [{"name": "icon_pack", "width": 9}]})"}),
                       {"shopatlas"});
    settings.Atlases.BundleAtlasesNames = {"ShopAtlas"};
    auto manager = Make();
    // The sprite exists only inside the bundled atlas, and no link of the chain looks there.
    EXPECT_FALSE(manager->ProvideResourceByName<Sprite>("icon_pack"));
    // UnloadResource lower-cases the name to "shopatlas"; true means that an open bundle was found
    // for it.
    EXPECT_TRUE(manager->UnloadResource("ShopAtlas")) << "its bundle was held for it";
}

TEST_F(AssetManagerTest, DisposedItGivesNothingAndItsBundlesAreUnloaded) {
    auto manager = Make();
    // closeBundle is false, so the bundle stays open, and MANUAL keeps the name off the scene-exit
    // list; that leaves the unloading to Dispose.
    ASSERT_TRUE(manager->ProvideResourceByName<Sprite>("in_bundle", false, CleanType::MANUAL));
    EXPECT_TRUE(test.bus.Contains<tamsel::kernel::ExitSceneEvent>());
    manager->Dispose();
    EXPECT_FALSE(test.bus.Contains<tamsel::kernel::ExitSceneEvent>());
    EXPECT_FALSE(manager->ProvideResourceByName<Sprite>("in_atlases"));
    // False, because Dispose removed the bundle's entry and no source holds the asset any more.
    EXPECT_FALSE(manager->UnloadResource("in_bundle"));
    // The direct request to the older atlas does not depend on the disposed chain and still
    // answers.
    EXPECT_EQ(manager->ProvideSpriteFromAtlasByName("in_older")->width, FromOlderAtlas);
}

TEST(CustomAtlasSettings, TheShippedFileListsReadableAtlasesAndBothListsAreRequired) {
    std::optional<CustomAtlasSettings> shipped = CustomAtlasSettings::Load();
    ASSERT_TRUE(shipped);
    ASSERT_FALSE(shipped->Atlases.BuildAtlases.empty());

    std::string error;
    // Each refusal must name the missing field: first the outer object, then the list inside it.
    EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<CustomAtlasSettings>("{}", "x", error));
    EXPECT_NE(error.find("Atlases"), std::string::npos) << error;
    EXPECT_FALSE(Platform::Settings::SettingsFile::Parse<CustomAtlasSettings>(R"({"Atlases": {}})", "x", error));
    EXPECT_NE(error.find("BuildAtlases"), std::string::npos) << error;
    // An empty BuildAtlases counts as present, and the absent BundleAtlasesNames is accepted and
    // stays empty.
    auto read = Platform::Settings::SettingsFile::Parse<CustomAtlasSettings>(R"({"Atlases": {"BuildAtlases": []}})",
                                                                             "x", error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(read->Atlases.BundleAtlasesNames.empty());
}

TEST(AssetManagerWithShippedData, EverySourceOfTheDemoDataAnswers) {
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Testing::StaticModel model{services.Services()};
    Tamsel::Messaging::MessageBus bus;
    std::optional<CustomAtlasSettings> settings = CustomAtlasSettings::Load();
    ASSERT_TRUE(settings);
    LogCapture log;
    // Declared after the bus, the model and the settings it is given, so it is destroyed before
    // them.
    AssetManager manager(bus, model, &*settings, *services.preferences);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_TRUE(manager.ProvideResourceByName<Sprite>("icon_money"));
    EXPECT_TRUE(manager.ProvideResourceByName<Sprite>("bg_gacha_epic"));
    EXPECT_TRUE(manager.ProvideSpriteFromAtlasByName("character_builder"));
    auto portrait = manager.ProvideResourceByName<Sprite>("Brovan/UI/LawyerPortraits/portrait_lawyer_00");
    ASSERT_TRUE(portrait);
    // The sprite carries the last segment of the path, not the whole path it was asked for by.
    EXPECT_EQ(portrait->name, "portrait_lawyer_00");
}

TEST_F(AssetManagerTest, TheInstallerMakesTheOneManagerWhenTheContainerIsBuilt) {
    // The missing file makes the construction visible: a manager logs an error for it when it is
    // made, so the log shows when that happens.
    std::filesystem::remove(test.services.folder / "data" / "SpriteAtlas.json");
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Messaging::IMessageBus>().FromInstance(test.bus);
    container.Bind<Tamsel::Core::Game::Base::Model::IGameStaticModel>().FromInstance(test.model);
    container.Bind<Platform::Engine::Preferences>().FromInstance(*test.services.preferences);
    settings.InstallBindings(container);
    DIBundleInstaller().InstallBindings(container);
    LogCapture log;
    container.Build();
    EXPECT_TRUE(log.Contains("#AssetManager# Atlas is not created!", LogType::Error)) << "made at Build, unasked";
    EXPECT_TRUE(test.bus.Contains<tamsel::kernel::ExitSceneEvent>());
    IAssetProvider& provider = container.Resolve<IAssetProvider>();
    EXPECT_EQ(&provider, &container.Resolve<IAssetProvider>());
    EXPECT_EQ(provider.ProvideResourceByName<Sprite>("in_second")->width, FromSecondAtlas) << "with the bound settings";
    // Still one error after two resolves and a request; a second manager would have logged the
    // missing atlas again.
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST(Atlas, SetUpTheFirstEntryOfANameWinsAndAddingKeepsNamesUnique) {
    Atlas atlas;
    auto first = std::make_shared<Sprite>(Sprite{"a", 1, 1});
    atlas.AddSprite("a", first);
    atlas.AddSprite("a", std::make_shared<Sprite>(Sprite{"a", 2, 2}));
    // The second "a" is dropped while "b" is kept without a sprite, which gives the two entries
    // expected next.
    atlas.AddSprite("b", nullptr);
    EXPECT_EQ(atlas.spritesData.size(), 2u);
    EXPECT_FALSE(atlas.GetSprite("a")) << "found once set up";
    atlas.Setup();
    EXPECT_EQ(atlas.GetSprite("a"), first);
    // An entry with a null sprite looks the same to the caller as a name that is not listed.
    EXPECT_FALSE(atlas.GetSprite("b"));
    EXPECT_FALSE(atlas.GetSprite("c"));
}

} // namespace
