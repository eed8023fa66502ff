/*
 * Runs the warehouse-filling step against container-built stores, factories and models, with the
 * services around them supplied by a test kit. The fixture binds everything into one container,
 * loads the static rows from Bundle and injects the step. A test then merges a server reply into
 * the dynamic model with Reply, starts the step with Run, and reads the result back through the
 * stores, the captured log, the preferences and the sent analytics events. Reply has to come
 * before Run, because the step builds the stores from what the model holds at that moment.
 */
#include "BaseGame/Model/Game/DIGameDataInstaller.h"
#include "BaseGame/Model/Game/GameDynamicModel.h"
#include "BaseGame/Model/Game/GameStaticModel.h"
#include "BaseGame/Task/BaseGameTaskComponents.h"
#include "BaseGame/Task/TaskInitWarehouses.h"
#include "BaseGame/Warehouses/DIWarehousesInstaller.h"
#include "BaseGame/Warehouses/IncrementalSalesWarehouse.h"
#include "BaseGame/Warehouses/SalesWarehouse.h"
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Base/System/CharacterFactory.h"
#include "Core/Game/Base/System/Sale.h"
#include "Core/Game/InApp/SalesSystem.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::Base;
using Tamsel::Game::TaskInitWarehouses;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Strings = std::vector<std::string>;

// The static rows that the templateId values below refer to. GONE and NONE have no row here, which
// gives a building and a chest that must be skipped. The evolution_target of LAWYER is c2, the id
// of a character record in the reply and not of another template. Arena A1 has no counterpart in
// the reply.
constexpr const char* Bundle = R"({"gameData":{
  "buildings":{"HQ":{"id":"HQ"}},"items":{"SWORD":{"id":"SWORD"}},"inventories":{"BAG":{"id":"BAG"}},
  "characters":{"MAIN_PLAYER":{"id":"MAIN_PLAYER"},"LAWYER":{"id":"LAWYER","evolution_target":"c2"}},
  "arenas":{"A1":{"id":"A1"}},"chests":{"GOLD":{"id":"GOLD"}},"inApps":{"pack":{"id":"pack"}}}})";

// The server data after the login reply.
constexpr const char* FirstReply = R"({"main_player":{"id":"MAIN_PLAYER-index10001","templateId":"MAIN_PLAYER"},
  "buildings":{"b1":{"id":"b1","templateId":"HQ"},"b2":{"id":"b2","templateId":"GONE"}},
  "items":{"i1":{"id":"i1","templateId":"SWORD"}},"inventories":{"inv1":{"id":"inv1","templateId":"BAG"}},
  "characters":{"c1":{"id":"c1","templateId":"LAWYER","level":2},"c2":{"id":"c2","templateId":"LAWYER"}},
  "players":{"p1":{"ownedCharactersId":["c1","MAIN_PLAYER-index10001","c-gone","c2"]}},
  "incrementalSales":{"inc1":{"id":"inc1"}},
  "playerChests":{"pc1":{"id":"chest-1","templateId":"GOLD"}},"freeChests":{"fc1":{"id":"chest-2","templateId":"NONE"}},
  "sales":{"s1":{"id":"s1","in_app":"pack"}}})";

class TaskInitWarehousesTest : public ::testing::Test {
protected:
    // The order matters: bindings first, then Build, then the static data, and the step is
    // injected last, when what it resolves is in place. If the assertion fails, task stays null,
    // but gtest then skips the test body.
    void SetUp() override {
        container.Bind<Tamsel::Json::IJsonSystem>().FromInstance(services.json.json);
        container.Bind<Tamsel::Core::ISecuritySigner>().FromInstance(services.signer);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(services.analytics);
        container.Bind<Platform::Engine::Preferences>().FromInstance(*services.preferences);
        container.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskSettings);
        Tamsel::Game::DIGameDataInstaller().InstallBindings(container);
        Tamsel::Core::DIWarehousesInstaller().InstallBindings(container);
        container.BindInterfacesAndSelfTo<Tamsel::Game::Warehouses::IncrementalSalesWarehouse>().AsSingle();
        container.BindInterfacesAndSelfTo<Tamsel::Game::Warehouses::SalesWarehouse>().AsSingle();
        container.BindInterfacesTo<Tamsel::Core::InApp::SalesSystem>().AsSingle();
        container.Bind<System::Building::Factory>().AsSingle();
        container.Bind<System::Item::Factory>().AsSingle();
        container.Bind<System::Inventory::Factory>().AsSingle();
        container.Bind<System::ChestFactory>().AsSingle();
        container.Bind<System::IncrementalSale::Factory>().AsSingle();
        container.Bind<System::Sale::Factory>().AsSingle();
        container.Bind<TaskInitWarehouses::CharacterFactory>().To<System::CharacterFactory>().AsSingle();
        container.Build();
        ASSERT_TRUE(container.Resolve<Tamsel::Game::GameStaticModel>().SetAndSave("gamedata.json",
                                                                                  services.signer.Md5(Bundle), Bundle));
        task = &world.CreateObject("InitWarehouses").AddComponent<TaskInitWarehouses>();
        container.Inject(*task);
    }

    // Merges the JSON into the container's one dynamic model, so a second call builds on the first
    // and sections it does not mention keep their records. A failed assertion leaves only this
    // helper; the calling test goes on.
    void Reply(const std::string& dynamicData) {
        auto status =
            services.json.json.PopulateObject(dynamicData, container.Resolve<Tamsel::Game::GameDynamicModel>());
        ASSERT_TRUE(status) << status.Error().ToString();
    }

    // Stops the step first so that the same instance can be started again within a test.
    // Completion is checked straight after TryStart, so the step has to finish synchronously.
    void Run() {
        task->StopTask();
        task->TryStart();
        ASSERT_TRUE(task->IsCompleted());
    }

    template <class T>
    Strings Ids() {
        Strings ids;
        auto& store = container.Resolve<Warehouses::IWarehouse<T>>();
        // Ids come out in the store's iteration order, so comparing them with a list checks the
        // order too. The element type picks the IdOf overload.
        for (const auto& object : store) ids.push_back(IdOf(*object));
        return ids;
    }
    template <class T>
    std::shared_ptr<T> Find(const std::string& id) {
        return container.Resolve<Warehouses::IWarehouse<T>>().Find(id);
    }
    // The design events sent: "name [category,category]".
    Strings DesignEvents() const {
        Strings texts;
        // Covers everything sent since the fixture was made, so the events of two runs in one test
        // add up.
        for (const auto& sent : services.analytics.Events())
            if (const auto* design = dynamic_cast<const Tamsel::Analytics::DesignEvent*>(sent.get())) {
                std::string text = design->Name + " [";
                for (std::size_t i = 0; i < design->Categories.size(); ++i)
                    text += (i ? "," : "") + design->Categories[i];
                texts.push_back(text + "]");
            }
        return texts;
    }
    static std::string IdOf(const System::Character& c) { return c.Data->id; }
    static std::string IdOf(const System::Building& b) { return b.Data->id; }
    static std::string IdOf(const System::Item& i) { return i.Data->id; }
    static std::string IdOf(const System::Inventory& i) { return i.Data->id; }
    // Read from the static row, since arenas come from the bundle and not from the reply.
    static std::string IdOf(const System::Arena& a) { return a.Template->id; }
    // The record's own id, not the key it is filed under: pc1 holds chest-1.
    static std::string IdOf(const System::ChestModel& c) { return c.Data->id; }
    static std::string IdOf(const System::IIncrementalSale& s) { return s.Data()->id; }
    static std::string IdOf(const System::ISale& s) { return s.Data()->id; }

    // Members are destroyed in reverse order: the world with the step first, then the container,
    // and last the services whose instances were bound into it. Keep that order when adding
    // members.
    Model::Testing::ModelTestServices services;
    Tamsel::Core::TaskManagerSettings taskSettings;
    Platform::DI::DiContainer container;
    Platform::Engine::World world;
    TaskInitWarehouses* task = nullptr;
};

TEST_F(TaskInitWarehousesTest, FillsEveryStoreFromTheModelsAndLinksWhatItCan) {
    Reply(FirstReply);
    LogCapture log;
    Run();

    EXPECT_EQ(Ids<System::Building>(), Strings{"b1"});
    EXPECT_TRUE(log.Contains("#Warehouse# The building b2 has no static row \"GONE\"", LogType::Warning));
    EXPECT_EQ(Find<System::Building>("b1")->Template->id, "HQ");
    EXPECT_EQ(Ids<System::Item>(), Strings{"i1"});
    EXPECT_EQ(Ids<System::Inventory>(), Strings{"inv1"});
    // The main character last, under its own id; the evolution target within the same store.
    EXPECT_EQ(Ids<System::Character>(), (Strings{"c1", "c2", "MAIN_PLAYER-index10001"}));
    // The link is weak, hence the lock. It must lead to the very object the store holds under c2.
    EXPECT_EQ(Find<System::Character>("c1")->EvolutionTarget.lock(), Find<System::Character>("c2"));
    EXPECT_EQ(Ids<System::Arena>(), Strings{"A1"});
    EXPECT_EQ(Ids<System::IIncrementalSale>(), Strings{"inc1"});
    EXPECT_EQ(Ids<System::ChestModel>(), Strings{"chest-1"}); // the chest without a row is skipped

    // A player owning a character that never arrives is linked to the others and reported.
    auto player = Find<System::Player>("p1");
    ASSERT_NE(player, nullptr);
    // The player lists four ids and c-gone matches no character, so 4 - 1 = 3 links remain, and
    // the one missing id keeps the player pending.
    EXPECT_EQ(player->OwnedCharacters.size(), 3u);
    EXPECT_EQ(container.Resolve<Warehouses::IWarehouse<System::Player>>().PendingIds(), Strings{"p1"});
    EXPECT_TRUE(
        log.Contains("#Warehouse# Model elements still unresolved in warehouse PlayerWarehouse: p1", LogType::Warning));

    // The sales system rebuilt the sales store and made the sale current.
    EXPECT_EQ(Ids<System::ISale>(), Strings{"s1"});
    EXPECT_NE(Find<System::ISale>("s1")->InApp(), nullptr);
    EXPECT_EQ(services.preferences->GetString("CURRENT_SALE"), "s1");
    EXPECT_EQ(DesignEvents(), Strings{"s1 [Sales,Assigned]"});
}

TEST_F(TaskInitWarehousesTest, ASecondRunLeavesNothingOfTheFirst) {
    Reply(FirstReply);
    Run();
    // Holding the old pointers keeps those objects alive, so a new object cannot reuse their
    // address and the inequality checks below stay meaningful.
    const auto firstChest = Find<System::ChestModel>("chest-1");
    const auto firstCharacter = Find<System::Character>("c1");

    // A newer reply replaces the incremental sales and updates the chest record in place.
    Reply(R"({"incrementalSales":{"inc2":{"id":"inc2"}},"playerChests":{"pc1":{"id":"chest-1","templateId":"GOLD"}}})");
    Run();
    EXPECT_EQ(Ids<System::IIncrementalSale>(), Strings{"inc2"});
    EXPECT_EQ(Find<System::IIncrementalSale>("inc2")->Data(),
              container.Resolve<Tamsel::Game::GameDynamicModel>().GetIncrementalSale("inc2"));
    EXPECT_EQ(Ids<System::ChestModel>(), Strings{"chest-1"});
    EXPECT_NE(Find<System::ChestModel>("chest-1"), firstChest);
    EXPECT_NE(Find<System::Character>("c1"), firstCharacter);
    // Three again rather than six: the links are made afresh, not added to those of the first run.
    EXPECT_EQ(Find<System::Player>("p1")->OwnedCharacters.size(), 3u);
    EXPECT_EQ(DesignEvents(), Strings{"s1 [Sales,Assigned]"}); // the current sale did not change
}

// Without a reply, the main character's record has an empty id and template. Run itself asserts
// that the step completes.
TEST_F(TaskInitWarehousesTest, AMainCharacterNoReplyFilledIsLeftOutAndTheStepStillCompletes) {
    LogCapture log;
    Run();
    EXPECT_TRUE(Ids<System::Character>().empty());
    EXPECT_TRUE(log.Contains("A character record without an id (template \"\") is left out", LogType::Warning));
}

TEST(BaseGameTaskComponents, TheStepIsAComponentOfSceneData) {
    Platform::SceneData::ComponentRegistry registry;
    Tamsel::Game::RegisterBaseGameTaskComponents(registry);
    // The string must match the one the step is registered under, so a rename on either side fails
    // here.
    const auto* type = registry.Find("TaskInitWarehouses");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(dynamic_cast<TaskInitWarehouses*>(type->create().get()), nullptr);
}

} // namespace
