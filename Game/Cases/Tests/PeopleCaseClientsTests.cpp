#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/Ports/PeopleCaseClientsService.h"
#include "Modules/Cases/Runtime/Tests/CasesFixture.h"
#include "packages/people/Tests/PeopleTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Tamsel::Brovan::Game::Cases;
using Tamsel::Brovan::Cases::Tests::ClueIds;

// The client waits for "DISPOSE", then takes itself out of the world.
constexpr const char* ClientGraph = R"({
  "variables": {"PeopleId": "int"},
  "start": "Waiting",
  "states": {
    "Waiting": {"on": {"DISPOSE": "Leaving"}},
    "Leaving": {"actions": {"action": "PeopleDespawn", "peopleId": "$PeopleId"}}
  }
})";

class PeopleCaseClientsTest : public ::testing::Test {
protected:
    PeopleCaseClientsTest() {
        world.rows.Add("SPECIAL_CLIENT", "SPECIAL_CLIENT");
        rows.AddCase("SPC_03_B", ClueIds(10), 6);
        rows.AddCase("SPC_XX_B", ClueIds(10), 6);
        auto& c = world.container;
        c.Bind<Tamsel::Brovan::Cases::ICasesStaticDataService, Tamsel::Brovan::Cases::ICaseStaticModelsService>()
            .To<Tamsel::Brovan::Cases::Tests::Rows>()
            .FromInstance(rows);
        c.Bind<Tamsel::Brovan::Cases::ICaseLogger>().FromInstance(logger);
        Tamsel::Brovan::Cases::CasesInstaller().InstallBindings(c);
        c.Bind<ICaseClientsService>().To<PeopleCaseClientsService>().AsSingle();
        c.Bind<BrovanCasesSystem>().AsSingle();
    }
    std::size_t Registered() const {
        return world.people->Find([](const Tamsel::People::PeopleController&) { return true; }).size();
    }

    Tamsel::People::Testing::PeopleTestWorld world{ClientGraph};
    Tamsel::Brovan::Cases::Tests::Rows rows;
    Tamsel::Brovan::Cases::Tests::RecordingLogger logger;
};

TEST_F(PeopleCaseClientsTest, TheSpecialClientIsAPersonInTheWorldUntilItsCaseIsDisposed) {
    BrovanCasesSystem& cases = world.container.Resolve<BrovanCasesSystem>();
    EXPECT_EQ(cases.CreateSpecialCase("SPC_XX_B"), nullptr);
    EXPECT_EQ(Registered(), 0u) << "a refused case leaves nobody behind";

    std::unique_ptr<BrovanSpecialCaseController> special = cases.CreateSpecialCase("SPC_03_B");
    ASSERT_NE(special, nullptr);
    const int id = special->Client->PeopleId();
    Tamsel::People::PeopleController* person = world.people->Find(id);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Model().Template().id, "SPECIAL_CLIENT");
    EXPECT_TRUE(special->Client->IsInWorld());
    EXPECT_EQ(special->GeneratePersistentData().peopleData.visualId, 3);

    world.world.Run(2);
    ASSERT_NE(world.people->Find(id), nullptr) << "waiting for its case";
    special->Dispose();
    world.world.Run(2);
    EXPECT_EQ(world.people->Find(id), nullptr) << "its machine took it out";
}

} // namespace
