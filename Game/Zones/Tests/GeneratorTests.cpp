// The generators and their storage room: when a generator may make a document, where it goes, the
// employees woken by every change, the job's duration and speed, and the generator's save record.
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Game/Bonuses/Testing/BonusesWorld.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Game/Zones/Generator/GeneratorPersistentModel.h"
#include "Game/Zones/Generator/GeneratorZoneController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleView.h"
#include "Game/Zones/Storage/StorageRoomDocumentsBubbleViewPool.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Material.h"
#include "Platform/UI/Text.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeModel.h"
#include "Modules/Skills/Runtime/Testing/FakeSkillService.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/people/Tests/RecordingView.h"
#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Platform::Engine::SceneObject;

// A storage-room bubble with an inner number bubble, a fill mesh and a sound.
Game::Zones::StorageRoomDocumentsBubbleView* BubbleTemplate(Platform::Engine::World& world, const char* name) {
    // The links between the view's parts are set by hand because the objects are built in code.
    // Number hangs under the root, and Text, Alert and Square hang under Number.
    SceneObject& root = world.CreateObject(name);
    auto& bubble = root.AddComponent<Game::Zones::StorageRoomDocumentsBubbleView>();
    bubble.audioSource = &root.AddComponent<Platform::Engine::AudioSource>();
    bubble.audioClips = {"paper"};
    bubble.meshRenderer =
        &root.AddComponent<Platform::Engine::Renderer>(std::make_shared<Platform::Engine::Material>("Fill"));
    SceneObject& small = world.CreateObject("Number", &root);
    auto& inner = small.AddComponent<Zones::DocumentBubbleView>();
    inner.text = &world.CreateObject("Text", &small).AddComponent<Platform::UI::Text>();
    inner.alert = &world.CreateObject("Alert", &small);
    inner.numberSquare = &world.CreateObject("Square", &small);
    bubble.bubbleView = &inner;
    root.SetActive(false);
    return &bubble;
}
using Game::Zones::GeneratorZoneController;
using Game::Zones::StorageRoomController;
using Tamsel::People::Testing::Journal;

// A paralegal storage room of capacity 10 (the generators add none) with two staffed generators below it,
// every employee on a recording machine.
struct Paralegals {
    // The order matters. The zone kinds and the static rows must exist before Create is asked for
    // a zone of them, and the services must be bound before the zones and employees that are given
    // them from the container.
    Paralegals() {
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        Zones::BrovanZoneStaticModel& room = t.Row("ROOM", 2);
        room.controllerType = "StorageRoom";
        room.documentId = "PARALEGAL";
        // One entry per level: a room at level 1 reads the first, so it holds 10. The row's
        // address is kept in roomRow so that a test can change the capacity while the room is
        // alive.
        room.capacity = {10, 20};
        roomRow = &room;
        Zones::BrovanZoneStaticModel& desk = t.Row("DESK", 2);
        desk.controllerType = "Generator";
        desk.documentId = "PARALEGAL";
        desk.workerType = "PARALEGAL";
        desk.jobDuration = {10, 8};
        auto& c = t.zones.container;
        c.Bind<Game::Bonuses::BrovanBonusesService>().FromInstance(bonuses.service);
        c.Bind<Game::Statistics::BrovanStatisticsService>().FromInstance(statistics);
        c.Bind<Skills::ISkillService>().FromInstance(static_cast<Skills::ISkillService&>(skills));
        // A fixed seed makes the draws repeatable, so the count of instant jobs over 1000 tries
        // comes out the same on each run.
        c.Resolve<Platform::Engine::Random>().SetSeed(7);
        c.Bind<Tamsel::People::IPeopleViewsPoolService>().FromInstance(
            static_cast<Tamsel::People::IPeopleViewsPoolService&>(views));
        paralegalRow.id = paralegalRow.type = "PARALEGAL";
        c.Bind<Game::Zones::StorageRoomDocumentsBubbleViewPool>().FromInstance(bubbles);

        storage = dynamic_cast<StorageRoomController*>(t.zones.zones().Create("ROOM_01", "ROOM"));
        // Setting the level to 1 makes the room built. Were the ROOM kind registered for another
        // controller class, the cast above would give null and this line would crash.
        storage->Model().level = 1;
        // A generator joins the room's hierarchy before its refresh, since the refresh is where it
        // finds the storage above it. The employee is injected and spawned before it is assigned,
        // so that its machine already exists when the zone starts sending it events.
        for (const char* id : {"DESK_01", "DESK_02"}) {
            auto* generator = dynamic_cast<GeneratorZoneController*>(t.zones.zones().Create(id, "DESK"));
            generator->Model().level = 1;
            storage->Hierarchy().Add(generator);
            generators.push_back(generator);
            // The id is read before the push, so the employees get 100 and 101.
            employees.push_back(std::make_unique<Employees::EmployeeController>(
                std::make_unique<Employees::EmployeeModel>(100 + static_cast<int>(employees.size()), paralegalRow)));
            t.zones.container.Inject(*employees.back());
            employees.back()->SpawnInWorld();
            generator->AssignEmployee(*employees.back());
            generator->RefreshZoneLogic();
        }
        // Events sent during the setup are dropped, so a test counts just what its own steps
        // cause.
        journal.clear();
    }
    // Employees are declared last and so destroyed first, while the generators live on in t, which
    // is destroyed last. Freeing them here ends the link while both sides still exist.
    ~Paralegals() {
        for (GeneratorZoneController* generator : generators) generator->FreeEmployee();
    }

    // The employees share one journal, so the count is the sum over both: 2 after one change of
    // the storage means one event for each. The whole line must match, not just a part of it.
    std::int32_t Events(const std::string& name) const {
        return static_cast<std::int32_t>(std::count(journal.begin(), journal.end(), "fsm SendEvent " + name));
    }

    // The declaration order is also the construction order: statistics is built from bonuses,
    // views from world and journal, and bubbles from world. Moving one of them above what it needs
    // would hand it an object that is not yet built.
    Zones::Testing::GameZoneTestContext t;
    Game::Bonuses::Testing::BonusesWorld bonuses;
    Game::Statistics::BrovanStatisticsService statistics{bonuses.statistics};
    Skills::Testing::FakeSkillService skills;
    Platform::Engine::World world;
    Journal journal;
    Tamsel::People::Testing::RecordingViewsPool views{world, journal};
    Game::Zones::StorageRoomDocumentsBubbleViewPool bubbles{
        {BubbleTemplate(world, "Paralegal"), nullptr, nullptr}, world.CreateObject("Bubbles"), nullptr};
    People::BrovanPeopleStaticModel paralegalRow;
    Zones::BrovanZoneStaticModel* roomRow = nullptr;
    StorageRoomController* storage = nullptr;
    std::vector<GeneratorZoneController*> generators;
    std::vector<std::unique_ptr<Employees::EmployeeController>> employees;
};

// Both generators fill the one room: 4 + 6 = 10 reaches its capacity, so both must stop, although
// neither made 10 alone. The statistic follows what was stored and not what was asked for, so the
// refused eleventh document leaves it at 10.
TEST(Generator, MakesItsDocumentIntoTheRoomAboveUntilItIsFull) {
    Paralegals firm;
    GeneratorZoneController& desk = *firm.generators[0];
    ASSERT_EQ(desk.ParentStorage(), firm.storage) << "found on the first refresh";
    EXPECT_TRUE(desk.CanGenerateElements());

    desk.GenerateElement(4);
    firm.generators[1]->GenerateElement(6);
    EXPECT_EQ(firm.storage->Storage().StoredElements().at("PARALEGAL"), 10);
    EXPECT_EQ(firm.bonuses.statistics.GetInt("PARALEGAL_GENERATED"), 10);
    EXPECT_TRUE(firm.storage->IsFull());
    for (GeneratorZoneController* generator : firm.generators) EXPECT_FALSE(generator->CanGenerateElements());

    desk.GenerateElement(1);
    EXPECT_EQ(firm.bonuses.statistics.GetInt("PARALEGAL_GENERATED"), 10) << "a refused add counts nothing";

    firm.generators[1]->FreeEmployee();
    // Taking one document leaves 9 of 10, so room is free again for both generators. The different
    // answers that follow can then come just from the employee that was freed.
    EXPECT_EQ(firm.storage->RemoveMaxElementsPossible("PARALEGAL", 1), 1);
    EXPECT_TRUE(desk.CanGenerateElements());
    EXPECT_FALSE(firm.generators[1]->CanGenerateElements()) << "no employee";
    desk.Model().level = 0;
    EXPECT_FALSE(desk.CanGenerateElements()) << "not built";
}

// The room is filled to 10 first and the journal cleared, so the counts cover removals alone: 10 -
// 3 leaves 7, and taking those 7 empties it. A removal that takes nothing, as with a document the
// room does not hold, must stay silent.
TEST(StorageRoom, EveryChangeOfItsDocumentsWakesEachGeneratorOnce) {
    Paralegals firm;
    firm.storage->AddElementWithoutRestrictions("PARALEGAL", 10);
    firm.journal.clear();

    EXPECT_EQ(firm.storage->RemoveMaxElementsPossible("PARALEGAL", 3), 3);
    EXPECT_EQ(firm.Events("STORAGE_UPDATED"), 2) << "one for each generator's employee";
    EXPECT_EQ(firm.storage->Storage().GetTotalStoredElements(), 7);

    firm.journal.clear();
    EXPECT_EQ(firm.storage->RemoveMaxElementsPossible("ARCHIVE", 3), 0);
    EXPECT_FALSE(firm.storage->TryRemoveElement("ARCHIVE", 1));
    EXPECT_EQ(firm.Events("STORAGE_UPDATED"), 0) << "nothing taken, nobody woken";

    EXPECT_TRUE(firm.storage->TryRemoveElement("PARALEGAL", 7));
    EXPECT_TRUE(firm.storage->IsEmpty());
    EXPECT_EQ(firm.Events("STORAGE_UPDATED"), 2);
}

TEST(StorageRoom, ItsBubbleCountsTheDocumentsAndAlertsOnceExactlyFull) {
    Paralegals firm;
    Game::Zones::StorageRoomDocumentsBubbleView* bubble = firm.storage->Bubble();
    ASSERT_NE(bubble, nullptr) << "spawned at the first update of the built room";
    const Zones::DocumentBubbleView& inner = *bubble->bubbleView;
    const auto fill = [&] { return bubble->meshRenderer->material()->GetFloat("_Threshold"); };
    // Filling to 10 of 10 gives a threshold of 10 / 10 = 1. At exactly full the alert takes the
    // place of the number square.
    firm.storage->TryAddElement("PARALEGAL", 10);
    EXPECT_TRUE(inner.alert->activeSelf());
    EXPECT_FALSE(inner.numberSquare->activeSelf());
    EXPECT_FLOAT_EQ(fill(), 1.0f);

    // Filling the room may already have played sounds, so the count so far is the base for the
    // checks below. The removal leaves 7 of 10, which gives the text 7 and the threshold 0.7.
    const std::size_t sounds = bubble->audioSource->playedClips().size();
    EXPECT_EQ(firm.storage->RemoveMaxElementsPossible("PARALEGAL", 3), 3);
    EXPECT_EQ(inner.text->text, "7");
    EXPECT_FALSE(inner.alert->activeSelf());
    EXPECT_TRUE(inner.numberSquare->activeSelf());
    EXPECT_FLOAT_EQ(fill(), 0.7f);
    EXPECT_EQ(bubble->audioSource->playedClips().size(), sounds + 1) << "one sound for the change";
    firm.storage->RefreshZoneLogic();
    EXPECT_EQ(bubble->audioSource->playedClips().size(), sounds + 1) << "no change, no sound";

    // No capacity sets no limit: the room never shows itself full.
    firm.roomRow->capacity = {0};
    // The row is changed under the living room, and the next change of the documents must already
    // follow it. A share of a zero capacity cannot be computed, so the fill is expected to stand
    // at 0.
    firm.storage->TryAddElement("PARALEGAL", 5);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(inner.alert->activeSelf());
}

// The ends are exact: chance 0 gives no instant job and chance 1 gives 1000 of 1000. For 0.25 the
// mean is 250 with a deviation of about 14, so the band from 200 to 300 is wide enough for a fair
// draw and still catches a wrong chance.
TEST(Generator, TheInstantChanceMakesTheDocumentAtOnce) {
    struct Case {
        float chance;
        int lowest, highest;
    };
    for (const Case& c : {Case{0.0f, 0, 0}, Case{0.25f, 200, 300}, Case{1.0f, 1000, 1000}}) {
        Paralegals firm;
        firm.bonuses.bonuses.AddToBonus("DESK_01_INSTANTANEOUS_PRODUCTION", c.chance);
        int instant = 0;
        // The chance is drawn anew on each call of GetJobDuration, and a duration of exactly 0
        // marks the instant job.
        for (int i = 0; i < 1000; ++i) instant += firm.generators[0]->GetJobDuration() == 0.0f ? 1 : 0;
        EXPECT_GE(instant, c.lowest) << c.chance;
        EXPECT_LE(instant, c.highest) << c.chance;
        EXPECT_FLOAT_EQ(firm.generators[0]->GetGenerationDuration(false), 10.0f) << "asked without the chance";
    }
}

// The bonus is taken off the 10 s of level 1: 10 * (1 - 0.5) = 5. A bonus of 1.5 would make the
// duration negative, so it stops at a tenth, 10 * 0.1 = 1. The bonus name begins with the zone's
// id, which keeps it from reaching DESK_02.
TEST(Generator, TheWorkSpeedBonusShortensTheJobDownToATenth) {
    struct Case {
        float bonus, duration;
    };
    for (const Case& c : {Case{0.0f, 10.0f}, Case{0.5f, 5.0f}, Case{1.5f, 1.0f}}) {
        Paralegals firm;
        firm.bonuses.bonuses.AddToBonus("DESK_01_PRODUCTION_WORK_SPEED", c.bonus);
        EXPECT_FLOAT_EQ(firm.generators[0]->GetJobDuration(), c.duration) << c.bonus;
        EXPECT_FLOAT_EQ(firm.generators[1]->GetJobDuration(), 10.0f) << "another zone's bonus";
    }
}

TEST(Generator, AFasterGeneratorSkillSpeedsOnlyTheGeneratorsOfItsDocument) {
    Paralegals firm;
    Skills::Testing::FakeActiveSkill& archive = firm.skills.Add(Skills::eSkillType::FASTER_GENERATOR, 2.0f, "ARCHIVE");
    // The speed service is made once, before the matching skill is added, and must still find that
    // skill later. It therefore has to look the skills up on each call and not keep what it found
    // when it was made.
    auto paralegal = firm.generators[0]->CreateJobSpeedFactorService();
    EXPECT_FLOAT_EQ(paralegal->GetSpeedFactor(), 1.0f);
    EXPECT_EQ(archive.uses, 0);

    Skills::Testing::FakeActiveSkill& own = firm.skills.Add(Skills::eSkillType::FASTER_GENERATOR, 2.0f, "PARALEGAL");
    EXPECT_FLOAT_EQ(paralegal->GetSpeedFactor(), 2.0f);
    EXPECT_FLOAT_EQ(paralegal->GetSpeedFactor(), 2.0f);
    EXPECT_EQ(own.uses, 2) << "its effect is applied on every tick";
    own.active = false;
    EXPECT_FLOAT_EQ(paralegal->GetSpeedFactor(), 1.0f);
}

// The record's type comes from its $type entry, which lets the improvements survive loading. The
// firm builds DESK_01 at level 1, so reading level 2 afterwards proves that the record was put
// into the existing zone with the same id.
TEST(Generator, KeepsItsImprovementTierThroughTheSave) {
    Tamsel::Json::Testing::JsonTestSystem json;
    const std::string stored = R"({"zones": {"DESK_01": {"$type": "GeneratorPersistentModel", "id": "DESK_01",
        "templateId": "DESK", "level": 2, "improvements": {"staticId": "DESK_TIER_2",
        "improvements": {"SPEED": {"staticId": "SPEED", "level": 3}}}}}})";
    Game::BrovanGamePersistentModel loaded;
    ASSERT_TRUE(json.json.PopulateObject(stored, loaded));
    Paralegals firm;
    Game::Zones::BrovanZonesSystemPersistentService zonesSave(firm.t.zones.zones());
    zonesSave.LoadPersistentData(loaded.zones);
    EXPECT_EQ(firm.generators[0]->Model().level, 2);

    // The save is written into a fresh root, so the values checked below come from the living zone
    // and not from the record that was loaded.
    Game::BrovanGamePersistentModel root;
    root.zones = *zonesSave.GeneratePersistentData();
    const nlohmann::json saved = nlohmann::json::parse(*json.json.SerializeObject(root))["zones"]["DESK_01"];
    EXPECT_EQ(saved["$type"], "GeneratorPersistentModel");
    EXPECT_EQ(saved["improvements"]["staticId"], "DESK_TIER_2");
    EXPECT_EQ(saved["improvements"]["improvements"]["SPEED"]["level"], 3);
}

} // namespace
