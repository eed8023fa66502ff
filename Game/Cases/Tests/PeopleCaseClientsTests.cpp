/*
 * Runs the case system with PeopleCaseClientsService, so that a special case's client is a person
 * in a people registry and not a fake. BindCases adds the case rows, logger, case system and
 * client service to a container that a people test world has already set up. One test uses the
 * package's people with a small state machine to follow the client's life; the other uses the
 * game's people layer, whose model holds the look and name.
 */
#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/Ports/PeopleCaseClientsService.h"
#include "Modules/Cases/Runtime/Tests/CasesFixture.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "packages/people/Tests/PeopleTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The cases over the rows, their clients people of the registry bound in the container.
void BindCases(Platform::DI::DiContainer& c, Tamsel::Brovan::Cases::Tests::Rows& rows,
               Tamsel::Brovan::Cases::Tests::RecordingLogger& logger) {
    // One Rows object answers both interfaces, so a case added to it later is seen through either.
    c.Bind<Tamsel::Brovan::Cases::ICasesStaticDataService, Tamsel::Brovan::Cases::ICaseStaticModelsService>()
        .To<Tamsel::Brovan::Cases::Tests::Rows>()
        .FromInstance(rows);
    c.Bind<Tamsel::Brovan::Cases::ICaseLogger>().FromInstance(logger);
    Tamsel::Brovan::Cases::CasesInstaller().InstallBindings(c);
    c.Bind<ICaseClientsService>().To<PeopleCaseClientsService>().AsSingle();
    c.Bind<BrovanCasesSystem>().AsSingle();
}

class PeopleCaseClientsTest : public ::testing::Test {
protected:
    PeopleCaseClientsTest() {
        // The case asks for its client under this id, so the people rows need an entry for it.
        world.rows.Add("SPECIAL_CLIENT", "SPECIAL_CLIENT");
        rows.AddCase("SPC_03_B", ClueIds(10), 6);
        // Has a proper row, so that only the XX in place of a number can make the case refused.
        rows.AddCase("SPC_XX_B", ClueIds(10), 6);
        BindCases(world.container, rows, logger);
    }
    // The predicate accepts everyone, which makes the result the size of the whole registry.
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
    // Kept for the lookups after Dispose, when the client can no longer be asked.
    const int id = special->Client->PeopleId();
    Tamsel::People::PeopleController* person = world.people->Find(id);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Model().Template().id, "SPECIAL_CLIENT");
    EXPECT_TRUE(special->Client->IsInWorld());
    EXPECT_EQ(special->GeneratePersistentData().peopleData.visualId, 3);

    // No event has been sent yet, so the machine stays in Waiting and the person must still be
    // there.
    world.world.Run(2);
    ASSERT_NE(world.people->Find(id), nullptr) << "waiting for its case";
    // Dispose sends DISPOSE, which moves the machine from Waiting to Leaving, where PeopleDespawn
    // takes out the person named by $PeopleId. The world has to run on for that to happen.
    special->Dispose();
    world.world.Run(2);
    EXPECT_EQ(world.people->Find(id), nullptr) << "its machine took it out";
}

// A person of the game's people layer wears the case's look and name: the body shows it, the save keeps it.
TEST(GamePeopleCaseClientTest, TheSpecialClientWearsTheLookAndNameTheCaseGivesIt) {
    Tamsel::Brovan::People::Testing::PeopleLayerTestWorld people;
    people.AddRow("SPECIAL_CLIENT", "SPECIAL_CLIENT");
    Tamsel::Brovan::Cases::Tests::Rows rows;
    Tamsel::Brovan::Cases::Tests::RecordingLogger logger;
    rows.AddCase("SPC_03_B", ClueIds(10), 6);
    auto& c = people.container;
    BindCases(c, rows, logger);

    std::unique_ptr<BrovanSpecialCaseController> special = c.Resolve<BrovanCasesSystem>().CreateSpecialCase("SPC_03_B");
    ASSERT_NE(special, nullptr);
    // The registry hands out the package's base type; the look and name are on the game's own
    // controller, so the cast also checks that the layer made one.
    auto* person = dynamic_cast<Tamsel::Brovan::People::BrovanPeopleController*>(
        c.Resolve<Tamsel::People::IPeopleSystem>().Find(special->Client->PeopleId()));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->brovanModel()->visualId, 3);
    EXPECT_EQ(person->brovanModel()->nameId, 3);
    // Look 3 reaches the body as "03", and a count of exactly 1 rules out showing it twice during
    // creation.
    EXPECT_EQ(std::count(people.journal.begin(), people.journal.end(), "view ShowVisual 03"), 1) << "its body";

    BrovanCasePersistentModel saved = special->GeneratePersistentData();
    // Both values differ from the 3 given at creation and from each other, so neither a skipped
    // load nor swapped fields could pass. The person is already in the world and must change in
    // place.
    saved.peopleData.visualId = 7;
    saved.peopleData.nameId = 5;
    special->LoadPersistentData(saved);
    EXPECT_EQ(person->brovanModel()->visualId, 7);
    EXPECT_EQ(person->brovanModel()->nameId, 5);
}

} // namespace
