/*
 * Covers the template loader, its factory and the folder reader against a real world and its
 * template store. The fixture registers four room templates, each with an offset position and a
 * component that records its injection, so a copy's position and wiring can be told from the
 * template's. Destroyed objects leave their parent only when the world steps, so tests step it
 * before they look at the children. Loads that fail are checked through captured log messages as
 * well as through null results.
 */
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoaderModuleInstaller.h"
#include "packages/template-loader/Runtime/Primary/TemplateFolderData.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::TemplateCollection;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Engine::SceneObject;
using Platform::Engine::Templates;
using Platform::Engine::World;

// Holds nothing: the tests only ask whether a pointer to it was set.
struct Clock {};

// Remembers whether it was injected before it woke.
class NeedsClock : public Platform::Engine::ClonableComponent<NeedsClock>, public Platform::DI::IInjectable {
public:
    Clock* clock = nullptr;
    bool injectedBeforeAwake = false;
    void Inject(Platform::DI::DiContainer& container) override { clock = &container.Resolve<Clock>(); }

protected:
    // Records the state at the moment of waking, so an injection that came later would not count.
    void Awake() override { injectedBeforeAwake = clock != nullptr; }
};

class TemplateCollectionLoaderTest : public ::testing::Test {
protected:
    // The position (4, 5, 6) is deliberately not zero; otherwise the test of the container's
    // origin would pass even if the loader never reset it.
    TemplateCollectionLoaderTest() : container(world.CreateObject("Room")) {
        for (const char* path :
             {"Zones/Room/Room_00", "Zones/Room/Room_01", "Zones/Room/Room_02", "Zones/Room/Room_03"}) {
            SceneObject* t = Templates::Of(world).Create(path);
            t->transform().localPosition = {4, 5, 6};
            t->AddComponent<NeedsClock>();
        }
    }

    // Declared before the container reference, which is bound to an object created in this world.
    World world;
    SceneObject& container;
};

TEST_F(TemplateCollectionLoaderTest, FormsNamesAndPathsFromFolderPrefixAndSuffix) {
    struct Case {
        const char* folder;
        const char* prefix;
        const char* name;
        const char* path;
    };
    // The cases cover a prefix with and without its underscore, an empty folder and a folder that
    // already ends with a slash.
    for (const Case& c :
         {Case{"Zones/Room", "Room_", "Room_03", "Zones/Room/Room_03"},
          Case{"Zones/Room", "Room", "Room_03", "Zones/Room/Room_03"}, Case{"", "Room_", "Room_03", "Room_03"},
          Case{"Zones/", "Room", "Room_03", "Zones/Room_03"}}) {
        TemplateCollectionLoader loader(c.folder, c.prefix, container);
        EXPECT_EQ(loader.GenerateTemplateName("03"), c.name) << c.folder << " " << c.prefix;
        EXPECT_EQ(loader.GenerateFullTemplatePath("03"), c.path) << c.folder << " " << c.prefix;
    }
}

TEST_F(TemplateCollectionLoaderTest, ShowsOneInstanceNamedLikeItsTemplateAtTheContainersOrigin) {
    TemplateCollectionLoader loader("Zones/Room", "Room", container);
    SceneObject* first = loader.Load("01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Room_01");
    EXPECT_EQ(first->parent(), &container);
    EXPECT_EQ(first->transform().localPosition, glm::vec3(0.0f));
    EXPECT_TRUE(first->activeInHierarchy());
    // The shown suffix keeps its instance; another replaces it.
    EXPECT_EQ(loader.Load("01"), first);
    // The second load replaces the reference at once, while the first object is only marked for
    // destruction.
    SceneObject* second = loader.Load("02");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(loader.InstanceInScene(), second);
    // Lets the replaced "Room_01" leave the container, so that the count of one below holds.
    world.Step();
    ASSERT_EQ(container.children().size(), 1u);
    EXPECT_EQ(container.children()[0]->name(), "Room_02");
}

TEST_F(TemplateCollectionLoaderTest, AMissingSuffixLeavesNothingShownAndIsLogged) {
    TemplateCollectionLoader loader("Zones/Room", "Room_", container);
    loader.Load("01");
    // Starts after the successful load, so only messages of the failing one are captured.
    LogCapture log;
    EXPECT_EQ(loader.Load("09"), nullptr);
    EXPECT_TRUE(log.Contains("Zones/Room/Room_09", LogType::Error));
    // "Room_01" was shown before; a failed load does not bring it back.
    EXPECT_EQ(loader.InstanceInScene(), nullptr);
    world.Step();
    EXPECT_TRUE(container.children().empty());
}

TEST_F(TemplateCollectionLoaderTest, UnsafeFoldersAndPrefixesFindNothing) {
    // Exists at the root, so a lookup that merely dropped the "../" from the prefix case at the
    // end would find it and fail the test.
    Templates::Of(world).Create("Room_01");
    // A step upwards, a leading slash, a drive, a trailing ".." and a backslash: each must be
    // refused before any lookup, as the logged word shows.
    for (const char* folder : {"../Zones/Room", "/Zones/Room", "C:/Zones/Room", "Zones/Room/..", "Zones\\Room"}) {
        TemplateCollectionLoader loader(folder, "Room_", container);
        LogCapture log;
        EXPECT_EQ(loader.Load("01"), nullptr) << folder;
        EXPECT_TRUE(log.Contains("refused", LogType::Error)) << folder;
    }
    // The prefix becomes part of the path too, so it is held to the same rule as the folder.
    TemplateCollectionLoader loader("", "../Room_", container);
    EXPECT_EQ(loader.Load("01"), nullptr);
}

TEST_F(TemplateCollectionLoaderTest, AdoptsAnInstanceTheAuthorPlaced) {
    // The queue and the booth are created first, so adoption has to pass over two children before
    // it reaches the right one.
    world.CreateObject("Queue", &container);
    // A room placed inside whose name holds the prefix is none of the loader's levels.
    world.CreateObject("RoomBooth_01", &container);
    SceneObject& placed = world.CreateObject("Room_02", &container);
    TemplateCollectionLoader loader("Zones/Room", "Room_", container);
    EXPECT_EQ(loader.InstanceInScene(), &placed);
    // A prefix without its underscore adopts the same object. The temporary loader ends with this
    // statement and leaves the object in place, as the next check relies on.
    EXPECT_EQ(TemplateCollectionLoader("Zones/Room", "Room", container).InstanceInScene(), &placed);
    // The adopted object already has the wanted name, so it is returned and no copy is made.
    EXPECT_EQ(loader.Load("02"), &placed);
    loader.Dispose();
    EXPECT_EQ(loader.InstanceInScene(), nullptr);
    // Only the adopted object goes; its two neighbours must survive the step.
    world.Step();
    EXPECT_EQ(container.FindChild("Room_02"), nullptr);
    EXPECT_NE(container.FindChild("Queue"), nullptr);
    EXPECT_NE(container.FindChild("RoomBooth_01"), nullptr);

    // Every name holds an empty prefix: adopting would take the queue for a level and destroy it at the next load.
    TemplateCollectionLoader unnamed("", "", container);
    EXPECT_EQ(unnamed.InstanceInScene(), nullptr);
}

TEST_F(TemplateCollectionLoaderTest, TheFactorysLoadersInjectTheirCopiesBeforeTheyWake) {
    Platform::DI::DiContainer di;
    di.Bind<Clock>().AsSingle();
    TemplateCollectionLoaderModuleInstaller().InstallBindings(di);
    // Declared after the dependency container and so destroyed before it, which keeps the loader's
    // injector pointer valid.
    auto loader = di.Resolve<TemplateCollectionLoader::Factory>().Create("Zones/Room", "Room", container);
    SceneObject* shown = loader->Load("00");
    ASSERT_NE(shown, nullptr);
    // Being injected is not enough: the clock must have been there when Awake ran.
    EXPECT_TRUE(shown->GetComponent<NeedsClock>()->injectedBeforeAwake);
    // Without an injector the copy is plain.
    TemplateCollectionLoader plain("Zones/Room", "Room", world.CreateObject("Other"));
    EXPECT_EQ(plain.Load("00")->GetComponent<NeedsClock>()->clock, nullptr);
}

TEST_F(TemplateCollectionLoaderTest, LoadAsyncShowsTheInstanceOnALaterFrame) {
    TemplateCollectionLoader loader("Zones/Room", "Room", container);
    loader.Load("00");
    auto task = loader.LoadAsync("03");
    // The old instance is gone as soon as the call returns, while the new one appears only with
    // the next frame.
    EXPECT_EQ(loader.InstanceInScene(), nullptr);
    EXPECT_FALSE(task.IsCompleted());
    world.Step();
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->name(), "Room_03");
    EXPECT_EQ(loader.InstanceInScene(), task.Result());

    // A missing template completes the task with nullptr rather than leaving it pending.
    auto missing = loader.LoadAsync("07");
    world.Step();
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Result(), nullptr);
    // A loader gone before its load ends shows nothing.
    auto orphan = std::make_unique<TemplateCollectionLoader>("Zones/Room", "Room", container);
    auto late = orphan->LoadAsync("01");
    // Destroyed between the request and the frame that would serve it. The handler still runs,
    // finds the loader gone and completes the task.
    orphan.reset();
    world.Step();
    EXPECT_EQ(late.Result(), nullptr);
}

TEST(TemplateFolderDataTest, FindsThePrefixOfAFolder) {
    struct Case {
        std::vector<std::string> names;
        std::string prefix;
    };
    // The last two cases show the limits: "Desk_1" keeps a digit because only a zero is dropped,
    // and "Lamp" is the whole of the shorter name.
    for (const Case& c :
         {Case{{}, ""}, Case{{"Chair_01"}, "Chair_"}, Case{{"Chair"}, ""}, Case{{"Chair_01", "Chair_02"}, "Chair_"},
          Case{{"Desk_11", "Desk_12"}, "Desk_1"}, Case{{"Lamp_A", "Lamp"}, "Lamp"}})
        EXPECT_EQ(TemplateFolderData::FindPrefix(c.names), c.prefix) << c.names.size();

    World world;
    for (const char* path : {"Chairs/Chair_01", "Chairs/Chair_02"}) Templates::Of(world).Create(path);
    TemplateFolderData data;
    data.OnFolderChanged(Templates::Of(world), "Chairs");
    EXPECT_EQ(data.templatesPrefix, "Chair_");
    EXPECT_EQ(data.templateNames, (std::vector<std::string>{"01", "02"}));
    // The stored result does not follow the folder by itself. Refresh reads the remembered folder
    // again and finds the third name.
    Templates::Of(world).Create("Chairs/Chair_03");
    data.Refresh(Templates::Of(world));
    EXPECT_EQ(data.templateNames.size(), 3u);
}

} // namespace
