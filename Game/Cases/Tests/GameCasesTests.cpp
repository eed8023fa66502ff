/*
 * Tests how special cases are made, unlocked, disposed, saved and loaded, with fake clients in
 * place of real people, and how the engine logger writes out case fields. The fixture binds a
 * FakeClients service beside the case system, and the clients it makes write spawns and events
 * into one People record keyed by person id. That record belongs to the fixture and not to the
 * clients, so a test can still look a person up after the case has let its client go.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/CaseLoggerToEngine.h"
#include "Game/Cases/Ports/ICaseClientsService.h"
#include "Modules/Cases/Runtime/Tests/CasesFixture.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Cases;
using Tamsel::Brovan::Cases::eTRIAL_PHASE;
using Tamsel::Brovan::Cases::Tests::CasesFixture;
using Tamsel::Brovan::Cases::Tests::ClueIds;

// What happened to the clients, by person id.
struct People {
    struct Person {
        std::string row;
        int spawns = 0;
        std::vector<std::string> events;
        bool removed = false;
    };
    std::map<int, Person> persons;
    bool refuse = false;
    // Counts the persons made and not handed to FakeClients::Remove. Destroying a client object
    // does not lower the count, so a refused case that forgets Remove shows up here.
    int Alive() const {
        int alive = 0;
        for (const auto& [id, person] : persons) alive += person.removed ? 0 : 1;
        return alive;
    }
};

class FakeClient : public ICaseClient {
public:
    // The person must already be in the record: operator[] would otherwise add one with an empty
    // row. CreateController writes the row first for this reason.
    FakeClient(People& people, int id) : people(people), id(id) { record.staticId = people.persons[id].row; }

    std::int32_t PeopleId() const override { return id; }
    std::int32_t VisualId() const override { return record.visualId; }
    std::int32_t NameId() const override { return record.nameId; }
    void AssignSpecificVisualAndName(std::int32_t visual, std::int32_t name) override {
        record.visualId = visual;
        record.nameId = name;
    }
    void SpawnInWorld() override { ++people.persons[id].spawns; }
    // Stays true after Remove, because spawns is never lowered. at() cannot miss, as the
    // constructor has made sure the id has an entry.
    bool IsInWorld() const override { return people.persons.at(id).spawns > 0; }
    void SendEvent(std::string_view name) override { people.persons[id].events.emplace_back(name); }
    CaseClientPersistentModel GeneratePersistentData() const override { return record; }
    // Replaces the whole record, static id included, but leaves the row kept in People as it was.
    void LoadPersistentData(const CaseClientPersistentModel& saved) override { record = saved; }

private:
    People& people;
    int id;
    CaseClientPersistentModel record;
};

class FakeClients : public ICaseClientsService {
public:
    explicit FakeClients(People& people) : people(people) {}
    std::unique_ptr<ICaseClient> CreateController(const std::string& staticId) override {
        if (people.refuse) return nullptr;
        // Taken before the new entry is inserted, so the first client gets 0 + 1 = 1. Entries are
        // never erased, so an id is not given out twice.
        const int id = static_cast<int>(people.persons.size()) + 1;
        people.persons[id].row = staticId;
        return std::make_unique<FakeClient>(people, id);
    }
    // Marks the person and keeps the entry, so its row and events can still be read.
    void Remove(ICaseClient& client) override { people.persons[client.PeopleId()].removed = true; }

private:
    People& people;
};

class GameCasesTest : public ::testing::Test, protected CasesFixture {
protected:
    GameCasesTest() {
        container.Bind<ICaseClientsService>().FromInstance(clients);
        container.Bind<BrovanCasesSystem>().AsSingle();
        // The clues are C0 to C9. The 6 is what a trial needs: 6 of 10 gives the 0.6 progress
        // checked below, and C5 is open from the start while C7 is locked.
        rows.AddCase("SPC_03_B", ClueIds(10), 6);
    }
    BrovanCasesSystem& Cases() { return container.Resolve<BrovanCasesSystem>(); }

    People people;
    FakeClients clients{people};
};

TEST_F(GameCasesTest, ASpecialCaseComesWithItsClientNumberedByTheCaseId) {
    std::unique_ptr<BrovanSpecialCaseController> special = Cases().CreateSpecialCase("SPC_03_B");
    ASSERT_NE(special, nullptr);
    ASSERT_NE(special->Client, nullptr);
    // The "03" in the case id is read as 3 and used for both the look and the name.
    EXPECT_EQ((std::pair{special->Client->VisualId(), special->Client->NameId()}), (std::pair{3, 3}));
    const People::Person& person = people.persons.at(special->Client->PeopleId());
    EXPECT_EQ(person.row, "SPECIAL_CLIENT");
    EXPECT_EQ(person.spawns, 1);
    EXPECT_EQ(special->ClientIconName(), "portrait_special_case_03");
    EXPECT_FLOAT_EQ(special->MinProgressToTrial(), 0.6f);
    EXPECT_EQ(special->Model().Id(), "SPC_03_B");

    // The 8th clue belongs to the last trial: locked until the case gets there.
    EXPECT_TRUE(special->IsCaseElementLocked("C7"));
    EXPECT_FALSE(special->IsCaseElementLocked("C5"));
    EXPECT_FALSE(special->IsCaseElementLocked("NOT_A_CLUE"));
    EXPECT_FALSE(special->CanGoToTrial());
    // Without an id, a call investigates the next clue, so six calls reach 6 of 10, just enough
    // for the trial.
    for (int i = 0; i < 6; ++i) special->InvestigateElement();
    EXPECT_TRUE(special->CanGoToTrial());
    special->SetPhase(eTRIAL_PHASE::LAST);
    EXPECT_EQ(special->Phase(), eTRIAL_PHASE::LAST);
    EXPECT_FALSE(special->IsCaseElementLocked("C7"));
    EXPECT_TRUE(special->CanInvestigateElement());

    // Read before Dispose, which leaves Client null.
    const int id = special->Client->PeopleId();
    special->Dispose();
    // The second call must do nothing: the person has received a single DISPOSE.
    special->Dispose();
    EXPECT_EQ(people.persons.at(id).events, (std::vector<std::string>{"DISPOSE"}));
    EXPECT_EQ(special->Client, nullptr);
}

TEST_F(GameCasesTest, AnIdWithoutACaseOrWithoutAClientNumberMakesNothing) {
    rows.AddCase("SPC_XX_B", ClueIds(10), 6);
    rows.AddCase("SPC", ClueIds(10), 6);
    rows.AddCase("SPC_04_B", ClueIds(5), 6); // too few clues
    // SPC_09_B has no row, SPC_XX_B and SPC have rows but no number in the id, and SPC_04_B has 5
    // clues where 6 are needed. SPC__B and SPC_+3_B have neither a row nor a plain number.
    const char* refused[] = {"SPC_09_B", "SPC_XX_B", "SPC", "SPC__B", "SPC_04_B", "SPC_+3_B"};
    for (const char* id : refused) {
        // A new capture for each id, so a message logged for one cannot satisfy the check for the
        // next.
        Platform::Engine::LogCapture log;
        EXPECT_EQ(Cases().CreateSpecialCase(id), nullptr) << id;
        // Counts people left over rather than people made, so a client may be created as long as
        // it is removed again.
        EXPECT_EQ(people.Alive(), 0) << id;
        EXPECT_FALSE(log.Messages().empty()) << id;
    }

    people.refuse = true;
    EXPECT_EQ(Cases().CreateSpecialCase("SPC_03_B"), nullptr) << "a client that cannot be made";
}

TEST(SpecialClientNumberTest, IsTheDecimalNumberAfterTheFirstSeparator) {
    // A leading zero is still decimal, and the number may end the id. A sign of anything but
    // digits, such as a space or a letter, gives no number, and neither does a value too large for
    // int; it is not wrapped or cut.
    const std::pair<const char*, std::optional<int>> table[] = {
        {"SPC_03_B", 3},
        {"SPC_7", 7},
        {"SPC_12_A_X", 12},
        {"SPC_0_A", 0},
        {"SPC", std::nullopt},
        {"SPC__A", std::nullopt},
        {"SPC_3x_A", std::nullopt},
        {"SPC_ 3_A", std::nullopt},
        {"SPC_99999999999_A", std::nullopt},
    };
    for (const auto& [id, visual] : table) EXPECT_EQ(BrovanCasesSystem::GetVisualIdForSpecialClient(id), visual) << id;
}

TEST_F(GameCasesTest, ASavedSpecialCaseComesBackWithItsCluesPhaseAndClient) {
    std::unique_ptr<BrovanSpecialCaseController> saved = Cases().CreateSpecialCase("SPC_03_B");
    ASSERT_NE(saved, nullptr);
    for (int i = 0; i < 6; ++i) saved->InvestigateElement();
    saved->SetPhase(eTRIAL_PHASE::LAST);
    // Named out of order, so C6 and C7 are left as a gap that a mere count of investigated clues
    // could not restore.
    saved->InvestigateElement("C8");
    // Name 11 differs from the 3 that creation gives, so finding it after loading proves it came
    // from the record.
    saved->Client->AssignSpecificVisualAndName(3, 11);

    Tamsel::Json::Testing::JsonTestSystem system;
    auto text = system.json.SerializeObject(saved->GeneratePersistentData());
    ASSERT_TRUE(text);
    // Fixes the key names and their order in the saved text, which older saves depend on.
    EXPECT_NE(
        text->find(R"("peopleData":{"staticId":"SPECIAL_CLIENT","associatedZoneId":"","visualId":3,"nameId":11})"),
        std::string::npos)
        << *text;

    // As the meeting room loads it: a fresh case of the saved id, then the record.
    auto record = system.json.DeserializeObject<BrovanCasePersistentModel>(*text);
    ASSERT_TRUE(record);
    std::unique_ptr<BrovanSpecialCaseController> loaded = Cases().CreateSpecialCase(record->caseData.staticId);
    ASSERT_NE(loaded, nullptr);
    loaded->LoadPersistentData(*record);

    auto& model = loaded->Model();
    EXPECT_EQ(model.Phase, eTRIAL_PHASE::LAST);
    std::string states;
    // One letter for each clue in id order: C0 to C5 from the six calls, then the gap, C8, and C9
    // untouched.
    for (const auto& [id, clue] : model.AllLawyerElements) states += clue->investigated ? 'i' : '-';
    EXPECT_EQ(states, "iiiiii--i-");
    // Compares the two sides' pointers: after loading they must still share one clue, or
    // investigating it on one side would not show on the other.
    EXPECT_EQ(model.AllProsecutorElement.find("C8")->second, model.AllLawyerElements.find("C8")->second);
    EXPECT_EQ(loaded->Client->NameId(), 11);
    EXPECT_EQ(people.persons.at(loaded->Client->PeopleId()).spawns, 1) << "a client in the world is not spawned twice";
}

TEST(CaseLoggerToEngineTest, ListsEachEntryAfterTheText) {
    auto row = [](const char* id) {
        auto clue = std::make_shared<Tamsel::Brovan::Cases::CaseElementStaticModel>();
        clue->Id = id;
        return clue;
    };
    CaseLoggerToEngine::FieldRows fields;
    // "weapon" goes in before "place" and must come out first, so the order is that of insertion
    // and not of the alphabet.
    fields.insert_or_assign("weapon", row("C1"));
    fields.insert_or_assign("place", row("C2"));
    Platform::Engine::LogCapture log;
    CaseLoggerToEngine().LogFields("fields", fields);
    ASSERT_EQ(log.Messages().size(), 1u);
    // The separator is written before each entry, the first one too, hence the comma right after
    // the text.
    EXPECT_EQ(log.Messages()[0].message, "fields: , weapon=C1, place=C2");
    EXPECT_EQ(log.Messages()[0].type, Platform::Engine::LogType::Error);
}

} // namespace
