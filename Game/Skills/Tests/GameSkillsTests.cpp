// The game's skills as its installers compose them over the game data and the player's server data: energy as the
// cost, the instant effects on their targets, the notices of an activation, the features' search, the menus'
// texts and lists, and the skill card.
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/UseSkillEvent.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Skills/Ports/ISkillStaff.h"
#include "Game/Skills/Ports/ISkillTargets.h"
#include "Game/Skills/Ports/SkillsMenusStandIn.h"
#include "Game/Skills/SkillWidget.h"
#include "Game/Skills/SkillsGameInstaller.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Energy/Runtime/Primary/EnergySystem.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyEventsListener.h"
#include "Modules/Energy/Runtime/Secondary/DefaultEnergyStatsProvider.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Skills/Runtime/Primary/SkillsModuleInstaller.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using namespace Tamsel::Brovan::Game::Skills;
using Tamsel::Brovan::Skills::eSkillType;
using Tamsel::Brovan::Skills::ISkillService;
using Tamsel::Brovan::Skills::ISkillsSystem;
using Tamsel::Brovan::Skills::SkillController;

// Rows of each kind; the descriptions' texts are the shipped English ones where the row names a shipped key.
constexpr const char* Rows = R"({"gameData":{"premiumResearches":{
 "RARE":{"id":"RARE","controller_type":"CHARGES","type":"RARE_DRAFT","max_level":3,"prices":[[0,10,25]],
   "cooldown":[600],"duration":[3,4],"activation_cost":[2.7],"procedure_affected":"DRAFT_RARE_1",
   "show_zone_types":["LawyerDraft"],"localization_key":"RARE_DRAFT","icon_name":"icon_skill_rare_draft"},
 "ARCHIVE":{"id":"ARCHIVE","controller_type":"TIME","type":"FASTER_GENERATOR","max_level":3,"prices":[[0,10,25]],
   "cooldown":[300],"duration":[60],"activation_cost":[3.9],"procedure_affected":"ARCHIVE","value":1.5,
   "show_zone_types":["ArchiveCubicle"],"localization_key":"FASTER_ARCHIVE"},
 "DOCS":{"id":"DOCS","controller_type":"INSTANT","type":"GENERATE_DOCUMENTS","max_level":3,"prices":[[0,10,0]],
   "cooldown":[300],"duration":[5.9,8,12],"activation_cost":[1],"procedure_affected":"PARALEGAL",
   "show_zone_types":["Paralegal","LawyerDraft"],"localization_key":"PARALEGAL_DOCUMENTS"},
 "OFFICE":{"id":"OFFICE","controller_type":"INSTANT","type":"PROCESS_ENTIRE_OFFICE","max_level":1,
   "cooldown":[300],"activation_cost":[1],"show_zone_types":["OfficeRoom"],"localization_key":"NO_EXPENSES"},
 "CLIENTS":{"id":"CLIENTS","controller_type":"INSTANT","type":"SPAWN_CLIENTS","max_level":1,
   "cooldown":[300],"duration":[4],"activation_cost":[1],"procedure_affected":"DIVORCE"},
 "LOCKED":{"id":"LOCKED","controller_type":"TIME","type":"NO_EMPLOYEES_EXPENSES","max_level":2,"duration":[60]}
}}})";

// The player's side of the rows: LOCKED is at level 0 and the other five are unlocked. ARCHIVE
// sits at its max level of 3, and RARE holds 4 of the 10 tokens its second level costs, which the
// progress tests count on.
constexpr const char* PlayerSkills = R"({"premiumResearches":{
 "RARE":{"templateId":"RARE","level":1,"tokens":4},"ARCHIVE":{"templateId":"ARCHIVE","level":3,"tokens":7},
 "DOCS":{"templateId":"DOCS","level":1},"OFFICE":{"templateId":"OFFICE","level":1},
 "CLIENTS":{"templateId":"CLIENTS","level":1},"LOCKED":{"templateId":"LOCKED","level":0}}})";

// Writes each call down as one line of text, so a test can compare the method and its arguments in
// one go. The answer is whatever found holds, which lets a test play a firm without a target.
struct Targets : ISkillTargets {
    bool AddDocumentsPastCapacity(const std::string& documentId, std::int32_t amount) override {
        calls.push_back("documents " + documentId + " " + std::to_string(amount));
        return found;
    }
    bool CompleteEntireOffice(const std::string& zoneId) override {
        calls.push_back("office " + zoneId);
        return found;
    }
    bool SpawnClients(const std::string& procedureType, std::int32_t amount) override {
        calls.push_back("clients " + procedureType + " " + std::to_string(amount));
        return found;
    }
    bool found = true;
    std::vector<std::string> calls;
};

// Counts the staff notices instead of acting on them; the first test reads drafts to see that a
// rare draft is drawn once per activation.
struct Staff : ISkillStaff {
    void GenerateDraftCandidates() override { ++drafts; }
    void UpdateDeliveryWorkersSpeed() override { ++speeds; }
    int drafts = 0;
    int speeds = 0;
};

// The hub counts the skill activations; nothing else is heard here.
struct Hub : Tamsel::Brovan::Events::Testing::QuietGameplayEvents {
    void OnSkillActivated() override { ++skillsActivated; }
    int skillsActivated = 0;
};

// The game data, the player's data, energy and the recording ports, composed by the skills' installers.
struct SkillsWorld {
    // Loads both data sets, binds them with the recorders, and only then runs the two installers
    // and builds the container. The checks are EXPECT because a fatal ASSERT cannot be used in a
    // constructor.
    SkillsWorld() {
        EXPECT_TRUE(staticModel.SetAndSave("skills.json", services.signer.Md5(Rows), Rows));
        EXPECT_TRUE(json.json.PopulateObject(PlayerSkills, dynamicModel));
        container.Bind<BrovanGameStaticModel>().FromInstance(staticModel);
        container.Bind<BrovanGameDynamicModel>().FromInstance(dynamicModel);
        container.Bind<Tamsel::Brovan::Energy::IEnergySystem>().FromInstance(energy);
        container.Bind<Tamsel::Analytics::IAnalyticsProvider>().FromInstance(analytics);
        container.Bind<Tamsel::Brovan::Events::IGameplayEventsListener>().FromInstance(hub);
        container.Bind<ISkillTargets>().FromInstance(targets);
        container.Bind<ISkillStaff>().FromInstance(staff);
        Tamsel::Brovan::Skills::SkillsModuleInstaller().InstallBindings(container);
        SkillsGameInstaller().InstallBindings(container);
        container.Build();
    }

    // The order of the members matters. The static model takes services, the dynamic model takes
    // json, and energy takes stats and quiet, so each of those comes first. The container is last
    // and is therefore destroyed first, while the objects bound into it still exist.
    Tamsel::Core::Game::Utils::Testing::CultureScope english;
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel staticModel{services.Services()};
    Tamsel::Json::Testing::JsonTestSystem json;
    BrovanGameDynamicModel dynamicModel{json.json};
    Tamsel::Brovan::Energy::DefaultEnergyStatsProvider stats;
    Tamsel::Brovan::Energy::DefaultEnergyEventsListener quiet;
    Tamsel::Brovan::Energy::EnergySystem energy{stats, quiet};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Hub hub;
    Targets targets;
    Staff staff;
    Platform::DI::DiContainer container;
};

// SkillsWorld is a base and not a member, so its constructor has built the container before the
// member initialisers below resolve from it. The constructor body then runs last, on references
// that are already bound.
class GameSkillsTest : public ::testing::Test, protected SkillsWorld {
protected:
    GameSkillsTest() {
        skills.Initialize();
        skills.RefreshAllSkills();
        energy.Initialize();
        // The tests start from 5 energy points, and the amounts they expect are counted down from
        // there.
        energy.AddEnergy(5, true);
    }
    // The result of Find is dereferenced unchecked, so the id must be one of Rows.
    SkillController& Skill(const std::string& id) { return *skills.Find(id); }

    ISkillsSystem& skills = container.Resolve<ISkillsSystem>();
    UISkillAdapter& adapter = container.Resolve<UISkillAdapter>();
    SkillsMenusStandIn& menus = container.Resolve<SkillsMenusStandIn>();
    const ISkillService& search = container.Resolve<ISkillService>();
};

// Follows one charges skill from activation through its last charge to the end of its cooldown,
// counting the notices at each stage. The energy left over then shows that a refused activation
// costs nothing.
TEST_F(GameSkillsTest, AnActivationSpendsWholeEnergyPointsAndIsToldEverywhere) {
    // The cost is cut to whole points: 2.7 spends 2 of the 5, which leaves 3.
    ASSERT_TRUE(adapter.TryActivateSkill(Skill("RARE")));
    EXPECT_EQ(energy.GetEnergy(), 3) << "a cost of 2.7 spends 2";
    EXPECT_EQ(staff.drafts, 1) << "a rare draft is drawn at once";
    EXPECT_EQ(hub.skillsActivated, 1);
    const auto used = analytics.EventsOf<Tamsel::Analytics::UseSkillEvent>();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]->Name, "RARE");
    EXPECT_EQ(used[0]->Categories, (std::vector<std::string>{"UseSkill"}));
    EXPECT_EQ(menus.refreshes,
              (std::vector<std::string>{"ActivateSkills", "OfficeRoom", "DeliveryRoom", "DeliveryZone"}));

    // Each draft lawyer made under the skill uses one of its three charges.
    for (int lawyer = 0; lawyer < 3; ++lawyer) {
        // The search is repeated for each lawyer because the skill must still be found before the
        // second and third charge. Three is the first entry of its duration list, read here as a
        // number of charges.
        auto* active = search.SearchActiveSkillWithProcedureAffected(eSkillType::RARE_DRAFT, "DRAFT_RARE_1");
        ASSERT_NE(active, nullptr) << lawyer;
        active->EffectApplied();
    }
    // The third EffectApplied used the last charge, so the skill ends without any time passing.
    EXPECT_EQ(search.SearchActiveSkill(eSkillType::RARE_DRAFT), nullptr);
    EXPECT_EQ(menus.refreshes.size(), 8u) << "the four menus refresh when it ends too";
    EXPECT_EQ(staff.drafts, 1);

    // One tick covers the whole cooldown of 600. Its end refreshes only the skills menu, so the
    // count goes from 8 to 9 and not to 12.
    skills.Tick(600.0f);
    EXPECT_EQ(menus.refreshes.back(), "ActivateSkills") << "the end of the cooldown";
    EXPECT_EQ(menus.refreshes.size(), 9u);

    // 3.9 needs three points: with two left the time skill cannot start.
    ASSERT_TRUE(energy.UseEnergy(1));
    // Energy is now 3 - 1 = 2, below the 3 whole points that a cost of 3.9 asks for.
    EXPECT_FALSE(Skill("ARCHIVE").CanActivate());
    EXPECT_FALSE(adapter.TryActivateSkill(Skill("ARCHIVE")));
    // Still 2, so the refused attempt took nothing.
    EXPECT_EQ(energy.GetEnergy(), 2);
}

// Runs the three instant skills twice, with a target that answers true and with one that answers
// false. Energy and cooldown must come out the same both times.
TEST_F(GameSkillsTest, InstantSkillsActOnTheirTargetAndAreSpentEvenWithoutOne) {
    // The OFFICE row names no office. The zone id given to the menu here is what reaches
    // CompleteEntireOffice, and it stays in force for both passes.
    menus.OpenActivateSkillsMenu("OfficeRoom", "DIVORCE_OFFICE");
    struct Case {
        const char* skill;
        eSkillType type;
        const char* call;
    };
    for (bool found : {true, false}) {
        targets.found = found;
        targets.calls.clear();
        // Starting the skills afresh clears the cooldowns of the previous pass. No time is ticked
        // here, so without this the second pass could not activate them again.
        skills.Dispose();
        skills.Initialize();
        skills.RefreshAllSkills();
        // Each pass spends 3 points, one per skill, so topping up by 3 brings both passes to the
        // same result: 5 + 3 - 3 = 5.
        energy.AddEnergy(3, true);
        // The amounts come from the duration column at level 1. DOCS has 5.9 there and asks for 5
        // whole documents, and CLIENTS has 4 and asks for 4 clients.
        for (const Case c : {Case{"DOCS", eSkillType::GENERATE_DOCUMENTS, "documents PARALEGAL 5"},
                             Case{"OFFICE", eSkillType::PROCESS_ENTIRE_OFFICE, "office DIVORCE_OFFICE"},
                             Case{"CLIENTS", eSkillType::SPAWN_CLIENTS, "clients DIVORCE 4"}}) {
            SCOPED_TRACE(std::string(c.skill) + (found ? " found" : " without a target"));
            const int before = energy.GetEnergy();
            ASSERT_TRUE(adapter.TryActivateSkill(Skill(c.skill)));
            EXPECT_EQ(targets.calls.back(), c.call);
            // The point is spent in the pass without a target too, so the target's answer does not
            // undo an activation.
            EXPECT_EQ(energy.GetEnergy(), before - 1);
            // An instant skill goes straight to its cooldown, which is why a search by its type
            // finds nothing.
            EXPECT_FALSE(Skill(c.skill).IsActive());
            EXPECT_TRUE(Skill(c.skill).IsOnCooldown());
            EXPECT_EQ(search.SearchActiveSkill(c.type), nullptr) << "never found active";
        }
    }
    // A skill that only the features use has no instant effect.
    ASSERT_TRUE(adapter.TryActivateSkill(Skill("RARE")));
    // The list was cleared at the start of the second pass, so it holds that pass's three calls
    // and RARE has added none.
    EXPECT_EQ(targets.calls.size(), 3u);
}

// A time skill is found by its type and procedure while its clock runs, and by neither the search
// nor the active list afterwards.
TEST_F(GameSkillsTest, ATimeSkillIsFoundByTheFeaturesUntilItsTimeRunsOut) {
    ASSERT_TRUE(adapter.TryActivateSkill(Skill("ARCHIVE")));
    EXPECT_EQ(energy.GetEnergy(), 2) << "a cost of 3.9 spends 3";
    auto* faster = search.SearchActiveSkillWithProcedureAffected(eSkillType::FASTER_GENERATOR, "ARCHIVE");
    ASSERT_NE(faster, nullptr);
    EXPECT_FLOAT_EQ(faster->Value(), 1.5f);
    // Applying the effect uses nothing up on a time skill: it is still listed as active two checks
    // below.
    faster->EffectApplied();
    // The type matches but the row's procedure is ARCHIVE, so a search for another procedure finds
    // nothing.
    EXPECT_EQ(search.SearchActiveSkillWithProcedureAffected(eSkillType::FASTER_GENERATOR, "PARALEGAL"), nullptr);
    EXPECT_EQ(adapter.GetActiveSkills(), (std::vector<SkillController*>{&Skill("ARCHIVE")}));
    // Sixty ticks of one second use up the duration of 60. ARCHIVE is at level 3 and its list has
    // a single entry, so that entry applies.
    for (int second = 0; second < 60; ++second) skills.Tick(1.0f);
    EXPECT_EQ(search.SearchActiveSkill(eSkillType::FASTER_GENERATOR), nullptr);
    EXPECT_TRUE(adapter.GetActiveSkills().empty());
}

// Compares whole sentences, so both the localised text and the number put into it are checked. The
// second half takes the player's data away and then sets a level beyond the row's lists.
TEST_F(GameSkillsTest, DescriptionsFillTheNumbersOfTheirType) {
    EXPECT_EQ(adapter.GetSkillName(Skill("RARE")), "Headhunter");
    EXPECT_EQ(adapter.GetSkillDescription(Skill("RARE")), "The next 3 draft candidates bring rare attributes");
    EXPECT_EQ(adapter.GetSkillDescription(Skill("ARCHIVE")), "Archive cubicles work x1.5 faster");
    // The text shows 5.9 as it stands in the row, although the activation itself hands over 5
    // documents. It also shows that the short description is the full one.
    EXPECT_EQ(adapter.GetSkillShortDescription(Skill("DOCS")), "5.9 paralegal documents at once");
    EXPECT_EQ(adapter.GetSkillDescription(Skill("OFFICE")), "No salaries are paid for the next hour")
        << "a type without numbers keeps its text";
    // The CLIENTS row has no localization key, so the name is built around an empty one and comes
    // back as the text itself.
    EXPECT_EQ(adapter.GetSkillDescription(Skill("CLIENTS")), "SK__DESC") << "no text: the key, with nothing to fill";

    // Without the player's data a skill is described at level 1; past its arrays at their last value.
    skills.Dispose();
    skills.Initialize();
    // After a new Initialize with no refresh the skill has no player data, so level 1 gives the
    // first duration, 3.
    EXPECT_EQ(adapter.GetSkillDescription(Skill("RARE")), "The next 3 draft candidates bring rare attributes");
    skills.RefreshAllSkills();
    ASSERT_TRUE(
        json.json.PopulateObject(R"({"premiumResearches":{"RARE":{"templateId":"RARE","level":5}}})", dynamicModel));
    // RARE's durations are 3 and 4. Level 5 lies past the end of that list and takes the last
    // entry, 4.
    skills.RefreshSkill(std::string("RARE"));
    EXPECT_EQ(adapter.GetSkillDescription(Skill("RARE")), "The next 4 draft candidates bring rare attributes");
}

// Keeps one text and changes only the row's type and value, so each difference in the result comes
// from the branch that the type selects.
TEST_F(GameSkillsTest, EachTypeFillsItsArgumentsAndAMissingOneKeepsItsPlaceholder) {
    // One text under each type's arguments: a placeholder without an argument stays as written.
    auto row = std::make_shared<Tamsel::Brovan::Skills::SkillStaticModel>(*staticModel.GetSkill("CLIENTS"));
    // The row is a copy, so these edits do not reach the static model. The skill made below shares
    // the pointer, which is why later changes to type and value show up without building it again.
    row->type = "FASTER_DELIVERY_WORKERS";
    row->localizationKey = "FASTER_ARCHIVE";
    row->value = 0.25f;
    // A controller whose effect does nothing is enough here, because the adapter's description
    // reads only the skill's Model().
    struct Plain : SkillController {
        using SkillController::SkillController;
        void EffectApplied() override {}
    };
    Plain skill(std::make_unique<Tamsel::Brovan::Skills::SkillModel>(row),
                {container.Resolve<Tamsel::Brovan::Skills::ISkillActivationCostService>(),
                 container.Resolve<Tamsel::Brovan::Skills::ISkillsEventsListener>(),
                 container.Resolve<Tamsel::Brovan::Skills::ISkillApplicatorService>()});
    // This type hands over two arguments, the percentage and the duration. The text has only {0},
    // so 0.25 appears as 25% and the duration is not shown.
    EXPECT_EQ(adapter.GetSkillDescription(skill), "Archive cubicles work 25% faster");
    row->type = "PROCEDURE_REWARD_MULTIPLIER";
    EXPECT_EQ(adapter.GetSkillDescription(skill), "Archive cubicles work +25% faster");
    row->type = "DELIVERY_WORKER_CAPACITY";
    // A capacity is shown in whole workers' loads, cut and not rounded: 2.9 reads +2.
    row->value = 2.9f;
    EXPECT_EQ(adapter.GetSkillDescription(skill), "Archive cubicles work +2 faster");
    row->type = "REUSE_OFFICE_DOCUMENTS";
    EXPECT_EQ(adapter.GetSkillDescription(skill), "");
    // A type that cannot be parsed gives an empty text, as the type above without a description
    // does.
    row->type = "NOT_A_TYPE";
    EXPECT_EQ(adapter.GetSkillDescription(skill), "");
    // The type takes no arguments, so the pattern is returned unfilled and {0} stays visible.
    row->type = "PROCESS_ENTIRE_OFFICE";
    EXPECT_EQ(adapter.GetSkillDescription(skill), "Archive cubicles work {0} faster");
}

// Covers the three cases of token progress, which are a next level with a price, the top level and
// a next level that is free, and then the text shown while a skill is active.
TEST_F(GameSkillsTest, TokenProgressAndWhatIsLeftOfAnActiveSkill) {
    // RARE is at level 1 with 4 tokens and its second level costs 10, hence 4/10 and a bar at 0.4.
    EXPECT_EQ(adapter.GetSkillTokenProgressString(Skill("RARE")), "4/10");
    EXPECT_FLOAT_EQ(adapter.GetSkillTokenProgressPercentage(Skill("RARE")), 0.4f);
    // There is no next price at the top level, so the tokens are set against themselves.
    EXPECT_EQ(adapter.GetSkillTokenProgressString(Skill("ARCHIVE")), "7/7") << "the top level";
    EXPECT_FLOAT_EQ(adapter.GetSkillTokenProgressPercentage(Skill("ARCHIVE")), 1.0f);
    ASSERT_TRUE(
        json.json.PopulateObject(R"({"premiumResearches":{"DOCS":{"templateId":"DOCS","level":2}}})", dynamicModel));
    // Changing the player's data is not enough; the skill has to be refreshed before the adapter
    // sees level 2. The third level then costs 0, the case in which the fraction would divide by
    // zero.
    skills.RefreshSkill(std::string("DOCS"));
    EXPECT_EQ(adapter.GetSkillTokenProgressString(Skill("DOCS")), "0/0");
    EXPECT_FLOAT_EQ(adapter.GetSkillTokenProgressPercentage(Skill("DOCS")), 1.0f) << "a free next level is full";

    ASSERT_TRUE(Skill("RARE").TryActivate());
    // One of the three charges is used, which leaves 2/3.
    Skill("RARE").EffectApplied();
    EXPECT_EQ(adapter.GetActiveString(Skill("RARE")), "2/3");
    // An instant skill has neither charges nor running time, so there is nothing to show.
    EXPECT_EQ(adapter.GetActiveString(Skill("DOCS")), "");
    EXPECT_FALSE(adapter.ShouldShowTimeIcon(Skill("RARE")));
    EXPECT_TRUE(adapter.ShouldShowTimeIcon(Skill("ARCHIVE")));
}

// Checks which skills a zone's menu offers, then the order of the full list and the count of
// unlocked skills.
TEST_F(GameSkillsTest, TheMenusListsFollowTheZoneTypeAndTheUnlockedSkillsComeFirst) {
    auto ids = [](const std::vector<SkillController*>& list) {
        std::vector<std::string> found;
        for (const SkillController* skill : list) found.push_back(skill->Model().staticModel->id);
        return found;
    };
    // Both rows name LawyerDraft among their zone types, and they come in the order of Rows.
    EXPECT_EQ(ids(adapter.GetSkillsWithModelsForZone("LawyerDraft")), (std::vector<std::string>{"RARE", "DOCS"}));
    EXPECT_TRUE(adapter.ShouldShowSkillWidget("Paralegal"));
    EXPECT_FALSE(adapter.ShouldShowSkillWidget(""));
    EXPECT_FALSE(adapter.ShouldShowSkillWidget("Reception"));
    // LOCKED is raised to level 1 and then put back to 0, so the list below must follow the
    // present level and not an earlier one. The refreshes are needed because
    // GetAllSkillsUnlockedFirst does not refresh by itself.
    ASSERT_TRUE(json.json.PopulateObject(R"({"premiumResearches":{"LOCKED":{"templateId":"LOCKED","level":1}}})",
                                         dynamicModel));
    skills.RefreshAllSkills();
    ASSERT_TRUE(json.json.PopulateObject(PlayerSkills, dynamicModel));
    skills.RefreshAllSkills();
    EXPECT_EQ(ids(adapter.GetAllSkillsUnlockedFirst()),
              (std::vector<std::string>{"RARE", "ARCHIVE", "DOCS", "OFFICE", "CLIENTS", "LOCKED"}));
    // Five skills are above level 0; LOCKED counts only in the total.
    EXPECT_EQ(adapter.GetSkillsObtainedString(), "5/6");
}

// Builds a skill card by hand: it creates the objects, assigns them to the widget's fields and
// calls Initialize last, once they are all in place.
struct Card {
    explicit Card(UISkillAdapter& adapter) {
        auto& root = world.CreateObject("Card");
        widget = &root.AddComponent<SkillWidget>();
        widget->skillAdapter = &adapter;
        // The labels, icon, slider and energy points are children of this tab, so hiding it hides
        // them all.
        auto& available = world.CreateObject("Available", &root);
        widget->availableTab = &available;
        widget->notAvailableTab = &world.CreateObject("NotAvailable", &root);
        widget->nameLabel = &world.CreateObject("Name", &available).AddComponent<Platform::UI::Text>();
        widget->descriptionLabel = &world.CreateObject("Description", &available).AddComponent<Platform::UI::Text>();
        widget->levelLabel = &world.CreateObject("Level", &available).AddComponent<Platform::UI::Text>();
        widget->levelProgressLabel = &world.CreateObject("Progress", &available).AddComponent<Platform::UI::Text>();
        widget->icon = &world.CreateObject("Icon", &available).AddComponent<Platform::UI::Image>();
        widget->tokenProgressSlider = &world.CreateObject("Slider", &available).AddComponent<Platform::UI::Slider>();
        for (int i = 0; i < 5; ++i)
            widget->energyCostObjects.emplace_back(&world.CreateObject("Energy" + std::to_string(i), &available));
        widget->Initialize();
    }
    // Reads activeInHierarchy, which also takes the parents into account. A point under a hidden
    // tab therefore counts as not shown, whatever its own state is.
    std::vector<bool> EnergyShown() const {
        std::vector<bool> shown;
        for (const auto& pip : widget->energyCostObjects) shown.push_back(pip->activeInHierarchy());
        return shown;
    }
    Platform::Engine::World world;
    // Points to a component of an object in world, so it is valid only as long as the world is.
    SkillWidget* widget = nullptr;
};

// Fills one card twice, first with an unlocked skill and then with a locked one, so the second
// half also shows that nothing of the first stays visible.
TEST_F(GameSkillsTest, ASkillCardShowsAnUnlockedSkillWithItsEnergyPointsAndALockedOneAsUnavailable) {
    Card card(adapter);
    card.widget->SetData(Skill("ARCHIVE"));
    EXPECT_TRUE(card.widget->availableTab->activeSelf());
    EXPECT_FALSE(card.widget->notAvailableTab->activeSelf());
    EXPECT_EQ(card.widget->nameLabel->text, "Archive rush");
    EXPECT_EQ(card.widget->descriptionLabel->text, "Archive cubicles work x1.5 faster");
    EXPECT_EQ(card.widget->levelLabel->text, "3");
    EXPECT_EQ(card.widget->levelProgressLabel->text, "7/7");
    EXPECT_FLOAT_EQ(card.widget->tokenProgressSlider->value(), 1.0f);
    EXPECT_EQ(card.EnergyShown(), (std::vector<bool>{true, true, true, false, false})) << "3.9 shows three";

    // The same card is reused, so SetData has to switch the tabs over and not merely set them
    // once.
    card.widget->SetData(Skill("LOCKED"));
    EXPECT_FALSE(card.widget->availableTab->activeSelf());
    EXPECT_TRUE(card.widget->notAvailableTab->activeSelf());
    EXPECT_EQ(card.EnergyShown(), (std::vector<bool>(5, false)));
    card.widget->Dispose();
    // Dispose lets go of the skill, so the card no longer points to a controller.
    EXPECT_EQ(card.widget->Skill(), nullptr);
}

} // namespace
