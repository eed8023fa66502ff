/*
 * Exercises asset loading from three directions: single files in the data folder, bundles built
 * from a JSON manifest, and bundle downloads that go through a cache. The fixture points the
 * application's folders at a temporary folder, so a test first writes its files and then loads
 * them by path. Manifest text feeds both the bundle tests and the download tests, where it is also
 * the served file. The last tests turn loaded templates into world objects and count wake-ups to
 * check when components come alive. Failures are checked through null results together with
 * captured log lines or error texts.
 */
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Assets/BuiltinResources.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Assets/BundleDownload.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/Assets/SpriteAtlas.h"
#include "Platform/Assets/TemplateFiles.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Platform::Assets;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SceneObject;
using Platform::Engine::Sprite;

// A data folder and an app folder of the test's own.
class AssetsTest : public ::testing::Test {
protected:
    // The application paths are shared by the whole process, so the old values are saved in the
    // initializers, before the body replaces them. The directories are created first, so the paths
    // set afterwards already exist.
    AssetsTest()
        : previousData(Platform::Engine::Application::dataPath()),
          previousPersistent(Platform::Engine::Application::persistentDataPath()) {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "app");
        Platform::Engine::Application::SetDataPath(folder / "data");
        Platform::Engine::Application::SetPersistentDataPath(folder / "app");
    }
    // The body runs before the members are destroyed, so the application stops pointing at the
    // temporary folder while that object still exists.
    ~AssetsTest() override {
        Platform::Engine::Application::SetDataPath(previousData);
        Platform::Engine::Application::SetPersistentDataPath(previousPersistent);
    }

    // Writes a file under the data folder, making its parent directories first. The path given
    // here carries the .json extension, while the loads below name the same file without it.
    void Data(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / "data" / path).parent_path());
        folder.Write("data/" + path, text);
    }

    // Declared first, so it is ready before the constructor body builds paths from it.
    Platform::Testing::TemporaryFolder folder{"assets"};
    std::filesystem::path previousData;
    std::filesystem::path previousPersistent;
};

// The sprite and the prefab share the file name icon_ruby once case and extension are ignored, and
// differ in type; the lookup tests depend on that clash.
constexpr const char* Manifest = R"({"assets": [
  {"path": "Assets/Bundles/Icons/Icon_Ruby.png", "type": "Sprite", "width": 32, "height": 16},
  {"path": "Assets/Bundles/Icons/ShopIcons.spriteatlas", "type": "SpriteAtlas",
   "sprites": [{"name": "icon_pack_small"}, {"name": "icon_pack_big"}]},
  {"path": "Assets/Bundles/Prefabs/icon_ruby.prefab", "type": "SceneObject", "object": {"name": "icon_ruby"}}
]})";

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void; a refused
// manifest is reported with its error text and the null pointer is still returned.
std::shared_ptr<AssetBundle> Bundle(const std::string& text = Manifest) {
    std::string error;
    auto bundle = AssetBundle::FromManifest("icons", text, error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
}

TEST_F(AssetsTest, BuiltinResourcesLoadAnAssetOnlyAsTheTypeItIs) {
    Data("Brovan/UI/LawyerPortraits/portrait_lawyer_00.json", R"({"type": "Sprite", "width": 128, "height": 128})");
    // The atlas has one entry, so icon_money is found with its width of 64, and icon_gems further
    // down gives null.
    Data("SpriteAtlases/Icons.json", R"({"type": "SpriteAtlas", "sprites": [{"name": "icon_money", "width": 64}]})");

    auto portrait = BuiltinResources::Load<Sprite>("Brovan/UI/LawyerPortraits/portrait_lawyer_00");
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->name, "portrait_lawyer_00") << "named after its file";
    EXPECT_EQ(portrait->width, 128);
    auto atlas = BuiltinResources::Load<SpriteAtlas>("SpriteAtlases/Icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "Icons");
    ASSERT_TRUE(atlas->GetSprite("icon_money"));
    EXPECT_EQ(atlas->GetSprite("icon_money")->width, 64);
    EXPECT_FALSE(atlas->GetSprite("icon_gems"));

    // The first two files exist and load above as their own type, so null here comes from the type
    // asked for; the third path has no file at all.
    EXPECT_FALSE(BuiltinResources::Load<SpriteAtlas>("Brovan/UI/LawyerPortraits/portrait_lawyer_00"));
    EXPECT_FALSE(BuiltinResources::Load<ObjectTemplate>("SpriteAtlases/Icons"));
    EXPECT_FALSE(BuiltinResources::Load<Sprite>("Sprites/missing"));
}

TEST_F(AssetsTest, BuiltinResourcesLogAFileThatIsNotAnAssetAndRefuseUnsafePaths) {
    // Each file fails at a different stage: a width of -1 is below the field's minimum of 0, a
    // lone brace is not complete JSON, and the last has no type.
    Data("Sprites/broken.json", R"({"type": "Sprite", "width": -1})");
    Data("Sprites/notjson.json", "{");
    Data("Sprites/untyped.json", R"({"width": 1})");
    LogCapture log;
    EXPECT_FALSE(BuiltinResources::Load<Sprite>("Sprites/broken"));
    EXPECT_TRUE(log.Contains("#Assets# Data/Sprites/broken.json: width: must be at least 0", LogType::Error));
    EXPECT_FALSE(BuiltinResources::Load<Sprite>("Sprites/notjson"));
    EXPECT_FALSE(BuiltinResources::Load<Sprite>("Sprites/untyped"));
    // One error for each of the three files, so a failed load is neither silent nor logged twice.
    EXPECT_EQ(log.Count(LogType::Error), 3u);

    // Width and height are optional, so a type alone makes a valid sprite.
    Data("Sprites/ok.json", R"({"type": "Sprite"})");
    // The first path would reach the existing ok.json if it were simply joined to the data folder,
    // so its refusal has to come from the form of the path. The plain path loaded after the loop
    // shows that the file itself is good.
    for (const char* path : {"../data/Sprites/ok", "/Sprites/ok", "Sprites\\ok", "C:Sprites/ok", "Sprites/o\nk"})
        EXPECT_FALSE(BuiltinResources::Load<Sprite>(path)) << path;
    EXPECT_TRUE(BuiltinResources::Load<Sprite>("Sprites/ok"));
}

TEST_F(AssetsTest, ABundleLoadsItsAssetsByPathOrFileNameInAnyCaseAndTypeOnce) {
    auto bundle = Bundle();
    // Names come back as whole paths in lower case. The manifest order is also the alphabetical
    // one here, so this check does not tell the two apart.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"assets/bundles/icons/icon_ruby.png",
                                                                    "assets/bundles/icons/shopicons.spriteatlas",
                                                                    "assets/bundles/prefabs/icon_ruby.prefab"}));
    // Matches the file name without its extension and regardless of case, yet the sprite keeps the
    // manifest's spelling, Icon_Ruby.
    auto ruby = bundle->LoadAsset<Sprite>("ICON_RUBY");
    ASSERT_TRUE(ruby);
    EXPECT_EQ(ruby->name, "Icon_Ruby");
    // Compares shared pointers, so a second sprite with equal fields would fail the check.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("assets/bundles/icons/icon_ruby.png"), ruby) << "the same object";
    EXPECT_EQ(bundle->LoadAsset<Sprite>("icon_ruby.png"), ruby);
    // One name, two types: each request finds its own.
    auto prefab = bundle->LoadAsset<ObjectTemplate>("icon_ruby");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->name(), "icon_ruby");
    // The name exists twice in the bundle, but neither entry is an atlas, so the type decides the
    // result.
    EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("icon_ruby"));
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("icon_gems"));
    EXPECT_TRUE(bundle->Contains("ShopIcons"));
    // The atlas is loaded here for the first time. With the sprite and the prefab that makes
    // three, and the repeated sprite requests above add nothing to the count.
    EXPECT_EQ(bundle->LoadAllAssets<SpriteAtlas>().size(), 1u);
    EXPECT_EQ(bundle->loadedAssetCount(), 3u);
}

TEST_F(AssetsTest, AnUnloadedBundleLoadsNothingAndSaysWhetherItTookItsAssets) {
    // Both ways of unloading empty the bundle's own count; only releasedLoadedAssets tells them
    // apart, by repeating the flag that was passed.
    for (bool withAssets : {false, true}) {
        auto bundle = Bundle();
        auto ruby = bundle->LoadAsset<Sprite>("icon_ruby");
        bundle->Unload(withAssets);
        EXPECT_FALSE(bundle->isLoaded());
        EXPECT_EQ(bundle->releasedLoadedAssets(), withAssets);
        EXPECT_EQ(bundle->loadedAssetCount(), 0u);
        // The test's shared pointer keeps the sprite alive after the bundle has let go of it, even
        // when the assets are released too.
        EXPECT_EQ(ruby->width, 32) << "a holder keeps its copy";
        LogCapture log;
        EXPECT_FALSE(bundle->LoadAsset<Sprite>("icon_ruby"));
        EXPECT_TRUE(log.Contains("#Assets# The bundle icons is unloaded", LogType::Error));
    }
}

TEST_F(AssetsTest, AManifestWithoutItsShapeIsRefused) {
    // The cases go from the outside in: a top level that is not an object, a missing list, a list
    // of the wrong kind, an entry without a path, one without a type, and an empty path. A.png and
    // a.PNG clash because both become a.png in lower case, which would leave a lookup ambiguous.
    for (const char* text :
         {"[]", "{}", "{\"assets\": {}}", "{\"assets\": [{\"type\": \"Sprite\"}]}",
          "{\"assets\": [{\"path\": \"a.png\"}]}", "{\"assets\": [{\"path\": \"\", \"type\": \"Sprite\"}]}",
          "{\"assets\": [{\"path\": \"A.png\", \"type\": \"Sprite\"}, {\"path\": \"a.PNG\", \"type\": \"Sprite\"}]}",
          "not json"}) {
        std::string error;
        EXPECT_FALSE(AssetBundle::FromManifest("x", text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

class BundleDownloadTest : public AssetsTest {
protected:
    // Computes zlib's CRC-32 over the exact bytes served, starting from 0, which is the checksum a
    // download is given to compare with.
    static std::uint32_t Crc(const std::string& text) {
        return static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
    }
    std::string Url(const std::string& name) const { return "file://" + (folder / "server" / name).string(); }
    // Served files live beside the data and app folders, so a download cannot find them as
    // built-in resources.
    void Serve(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder / "server");
        folder.Write("server/" + name, text);
    }

    // Two different hashes play two versions of one bundle at the same address.
    const Hash128 v1{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Hash128 v2{2};
};

TEST_F(BundleDownloadTest, ADownloadIsCheckedCachedUnderItsHashAndServedFromTheCacheLater) {
    Serve("icons", Manifest);
    // Creating the download does no work yet; Poll or Wait drives it, so a caller that does
    // neither never sees it finish.
    BundleDownload first(Url("icons"), v1, Crc(Manifest));
    EXPECT_FALSE(first.isDone()) << "the work is done when polled";
    ASSERT_TRUE(first.Wait(std::chrono::seconds(1)));
    ASSERT_TRUE(first.error().empty()) << first.error();
    ASSERT_TRUE(first.assetBundle());
    EXPECT_EQ(first.assetBundle()->name(), "icons");
    EXPECT_EQ(first.downloadedBytes(), std::string(Manifest).size());
    EXPECT_FLOAT_EQ(first.progress(), 1.0f);
    EXPECT_TRUE(BundleCache::IsCached(v1));

    // With the served file gone, the next download can succeed only from the cache.
    std::filesystem::remove(folder / "server" / "icons");
    BundleDownload cached(Url("icons"), v1, Crc(Manifest));
    cached.Poll();
    ASSERT_TRUE(cached.assetBundle()) << "the cached copy, without the address: " << cached.error();
    EXPECT_TRUE(cached.assetBundle()->LoadAsset<Sprite>("icon_ruby"));

    // The address is the same but the hash is not, so the entry stored under v1 must not answer.
    // The download turns to the missing file and fails.
    BundleDownload newer(Url("icons"), v2, 0);
    newer.Poll();
    EXPECT_TRUE(newer.isDone());
    EXPECT_FALSE(newer.assetBundle()) << "another version is not in the cache";
    EXPECT_NE(newer.error().find("the file cannot be read"), std::string::npos) << newer.error();
}

TEST_F(BundleDownloadTest, FailuresEndTheDownloadWithAnError) {
    Serve("icons", Manifest);
    Serve("broken", "{\"assets\": 1}");
    struct Case {
        std::string url;
        std::uint32_t crc;
        // Adding 1 to an unsigned value gives a different one even when it wraps, so the checksum
        // is sure to mismatch.
        std::string error;
    } cases[] = {
        {Url("icons"), Crc(Manifest) + 1, "CRC Mismatch."},
        {Url("broken"), 0, "cannot be read: not a bundle manifest"},
        {"http://127.0.0.1/icons", 0, "only file addresses are served"},
        {"file://relative/icons", 0, "not an absolute file address"},
    };
    // One poll is enough to finish each case, and a failure counts as done, so callers have to
    // look at the bundle or the error and not only at isDone.
    for (const Case& c : cases) {
        BundleDownload download(c.url, Hash128{}, c.crc);
        download.Poll();
        EXPECT_TRUE(download.isDone()) << c.url;
        EXPECT_FALSE(download.assetBundle()) << c.url;
        EXPECT_NE(download.error().find(c.error), std::string::npos) << download.error();
    }
    // is_empty throws for a folder that does not exist, so existence is tested first and the &&
    // skips the second call.
    const bool cachedSomething =
        std::filesystem::exists(BundleCache::folder()) && !std::filesystem::is_empty(BundleCache::folder());
    EXPECT_FALSE(cachedSomething) << "nothing cached: no hash, or a failure";
}

// A component that object templates may carry.
class Glow : public Platform::Engine::Component {
public:
    // Filled from the template through DescribeFields. The counter below is not described, so data
    // cannot set it and it changes only when Awake runs.
    float intensity = 0.0f;
    int awakened = 0;
    static void DescribeFields(Platform::Fields::Fields<Glow>& f) { f("intensity", &Glow::intensity); }

protected:
    void Awake() override { ++awakened; }
};

// Registered but used by no template, so HasComponent can be asked about a known type that is
// absent.
class Unused : public Platform::Engine::Component {};

TEST_F(AssetsTest, AnObjectTemplateMakesNamedCopiesUnderAParentAndKnowsItsComponents) {
    Platform::SceneData::ComponentRegistry registry;
    registry.Register<Glow>("Glow");
    registry.Register<Unused>("Unused");
    // Glow sits on the child Shine and not on the root, so HasComponent has to look through the
    // children. The second template names a type the registry does not have.
    auto bundle = Bundle(R"({"assets": [{"path": "Prefabs/goldIcon.prefab", "type": "SceneObject",
        "object": {"name": "goldIcon", "children": [{"name": "Shine", "components": [{"type": "Glow", "intensity": 2}]}]}},
        {"path": "Prefabs/bad.prefab", "type": "SceneObject", "object": {"name": "bad", "components": [{"type": "Nope"}]}}]})");
    auto gold = bundle->LoadAsset<ObjectTemplate>("goldIcon");
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->HasComponent<Glow>(registry));
    EXPECT_FALSE(gold->HasComponent<Unused>(registry));

    Platform::Engine::World world;
    SceneObject& parent = world.CreateObject("Parent");
    bool prepared = false;
    // The callback receives the finished copy with its children in place, but before Awake has
    // run. The flag starts false, so the check also proves that the callback was called.
    SceneObject* copy = gold->Instantiate(world, &parent, registry, [&](SceneObject& object) {
        prepared = object.FindChild("Shine")->GetComponent<Glow>()->awakened == 0;
    });
    ASSERT_TRUE(copy);
    EXPECT_TRUE(prepared) << "prepared before it wakes";
    EXPECT_EQ(copy->name(), "goldIcon(Clone)");
    EXPECT_EQ(copy->parent(), &parent);
    Glow* glow = copy->FindChild("Shine")->GetComponent<Glow>();
    ASSERT_TRUE(glow);
    EXPECT_FLOAT_EQ(glow->intensity, 2.0f);
    // Exactly 1: the copy woke under its active parent, and only once.
    EXPECT_EQ(glow->awakened, 1);

    LogCapture log;
    auto bad = bundle->LoadAsset<ObjectTemplate>("bad");
    // Loading succeeds because component types are looked up when the template is instantiated,
    // against the registry passed then.
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Instantiate(world, &parent, registry), nullptr);
    EXPECT_TRUE(log.Contains("#Assets# template bad", LogType::Error));
    // Only the gold copy is there, so the failed attempt left no half-built object under the
    // parent.
    EXPECT_EQ(parent.children().size(), 1u);
}

TEST_F(AssetsTest, TemplateFilesBecomeTheWorldsTemplatesAsleepAndNamedAfterTheirObject) {
    // Declared before the world, so it is destroyed after it; the template source holds this
    // registry by reference.
    Platform::SceneData::ComponentRegistry registry;
    registry.Register<Glow>("Glow");
    Data("Zones/Room/Room_01.json", R"({"type": "SceneObject", "object": {"name": "Room_01",
        "children": [{"name": "Lamp", "components": [{"type": "Glow", "intensity": 3}]}]}})");
    Platform::Engine::World world;
    Platform::Engine::Templates& templates = Platform::Engine::Templates::Of(world);
    UseTemplateFiles(world, registry);
    SceneObject* room = templates.Load("Zones/Room/Room_01");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->name(), "Room_01");
    // Still 0 because the template is built under the inactive holder, unlike the copy in the
    // previous test.
    EXPECT_EQ(room->FindChild("Lamp")->GetComponent<Glow>()->awakened, 0);
    // The same pointer comes back, so the file is not built into a second object.
    EXPECT_EQ(templates.Load("Zones/Room/Room_01"), room);
    EXPECT_FALSE(templates.Load("Zones/Room/Room_02"));
    // This path would lead back to the existing room file, so the refusal concerns its form.
    EXPECT_FALSE(templates.Load("../data/Zones/Room/Room_01"));
    // The failed loads above leave no null entry behind.
    EXPECT_EQ(templates.LoadAll("Zones/Room"), (std::vector<SceneObject*>{room}));
}

TEST_F(AssetsTest, ATemplateEntryNeedsItsObject) {
    LogCapture log;
    // The manifest itself is accepted, since path and type are present. The missing object and the
    // 3 in its place are noticed only when each template is loaded, with one error logged for
    // each.
    auto bundle = Bundle(R"({"assets": [{"path": "a.prefab", "type": "SceneObject"},
                                        {"path": "b.prefab", "type": "SceneObject", "object": 3}]})");
    EXPECT_FALSE(bundle->LoadAsset<ObjectTemplate>("a"));
    EXPECT_FALSE(bundle->LoadAsset<ObjectTemplate>("b"));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

} // namespace
