// The skills registry over test ports: per-level values, activation and cost, the three kinds' ends, the
// cooldown's notices and what a reload keeps.
#include "Modules/Skills/Runtime/Primary/ChargesSkillController.h"
#include "Modules/Skills/Runtime/Primary/InstantSkillController.h"
#include "Modules/Skills/Runtime/Primary/SkillsConstants.h"
#include "Modules/Skills/Runtime/Primary/SkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/TimeSkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillControllerFactory.h"
#include "Modules/Skills/Runtime/Secondary/ISkillDynamicModelProvider.h"
#include "Modules/Skills/Runtime/Secondary/ISkillStaticModelProvider.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Skills;

// With the default cost array of one value, an activation costs 1 energy at whatever level the
// skill has.
std::shared_ptr<SkillStaticModel> Row(const std::string& id, const std::string& kind, std::vector<float> duration,
                                      std::vector<float> cooldown, std::vector<float> cost = {1.0f}) {
    auto row = std::make_shared<SkillStaticModel>();
    row->id = id;
    row->controllerType = kind;
    row->type = "RARE_DRAFT";
    row->maxLevel = 3;
    row->duration = std::move(duration);
    row->cooldown = std::move(cooldown);
    row->activationCost = std::move(cost);
    row->value = 1.5f;
    return row;
}

std::shared_ptr<SkillDynamicModel> Data(const std::string& id, int level, int tokens = 0) {
    auto data = std::make_shared<SkillDynamicModel>();
    data->templateId = id;
    data->level = level;
    data->tokens = tokens;
    return data;
}

// Energy as a plain count; the notices and effects as a trace.
struct Ports : ISkillActivationCostService,
               ISkillApplicatorService,
               ISkillsEventsListener,
               ISkillControllerFactory,
               ISkillStaticModelProvider {
    // Does not look at refuseSpend, so a test can let the affordability check pass and still have
    // the spend fail.
    bool CanAffordActivationCost(const SkillController&, float cost) const override { return energy >= cost; }
    bool SpendActivationCost(const SkillController&, float cost) override {
        if (refuseSpend || energy < cost) return false;
        energy -= cost;
        return true;
    }
    void ApplySkill(SkillController& skill) override {
        trace.push_back("apply " + skill.Model().staticModel->id);
        // The instant effects use the skill up inside its activation, as the game's applicator does.
        if (skill.Model().staticModel->controllerType == SkillsConstants::INSTANT) skill.EffectApplied();
    }
    void DeapplySkill(SkillController& skill) override { trace.push_back("deapply " + skill.Model().staticModel->id); }
    void OnActivated(SkillController& skill) override {
        // Notes whether the skill is still active when the notice arrives, which tells an instant
        // skill, already over by then, from the other two kinds.
        trace.push_back("activated " + skill.Model().staticModel->id + (skill.IsActive() ? " active" : " ended"));
    }
    void OnDeactivated(SkillController& skill) override {
        trace.push_back("deactivated " + skill.Model().staticModel->id);
    }
    void OnFinishedCooldown(SkillController& skill) override {
        trace.push_back("cooldown " + skill.Model().staticModel->id);
    }

    std::unique_ptr<SkillController> Create(std::shared_ptr<const SkillStaticModel> row) override {
        // One object fills all three service slots, so effects and notices land in the same trace
        // and their relative order can be checked.
        SkillController::Services services{*this, *this, *this};
        if (row->controllerType == SkillsConstants::CHARGES)
            return std::make_unique<ChargesSkillController>(std::make_unique<ChargesSkillModel>(row), services);
        if (row->controllerType == SkillsConstants::TIME)
            return std::make_unique<TimeSkillController>(std::make_unique<TimeSkillModel>(row), services);
        if (row->controllerType == SkillsConstants::INSTANT)
            return std::make_unique<InstantSkillController>(std::make_unique<SkillModel>(row), services);
        return nullptr;
    }
    std::shared_ptr<const SkillStaticModel> Find(const std::string& id) const override {
        for (const auto& row : rows)
            if (row->id == id) return row;
        return nullptr;
    }
    std::vector<std::shared_ptr<const SkillStaticModel>> GetAllStaticModels() const override {
        return {rows.begin(), rows.end()};
    }
    std::vector<std::shared_ptr<const SkillDynamicModel>> AllData() const { return {data.begin(), data.end()}; }
    std::shared_ptr<const SkillDynamicModel> FindData(const std::string& id) const {
        for (const auto& entry : data)
            if (entry->templateId == id) return entry;
        return nullptr;
    }

    float energy = 10.0f;
    bool refuseSpend = false;
    std::vector<std::shared_ptr<SkillStaticModel>> rows;
    std::vector<std::shared_ptr<SkillDynamicModel>> data;
    std::vector<std::string> trace;
};

// A type of its own, because this Find differs from the static provider's Find only in its return
// type and one class could not override both.
struct DataById : ISkillDynamicModelProvider {
    explicit DataById(const Ports& ports) : ports(ports) {}
    std::vector<std::shared_ptr<const SkillDynamicModel>> GetAllSkillDynamicModels() const override {
        return ports.AllData();
    }
    std::shared_ptr<const SkillDynamicModel> Find(const std::string& id) const override { return ports.FindData(id); }
    const Ports& ports;
};

struct SkillsFixture : ::testing::Test {
    SkillsFixture() {
        // CHARGED gets 3 charges at level 1 and 4 from level 2 on, with a cooldown of 600 seconds;
        // TIMED lasts 60 seconds and cools down for 300.
        ports.rows = {Row("CHARGED", SkillsConstants::CHARGES, {3.0f, 4.0f}, {600.0f}),
                      Row("TIMED", SkillsConstants::TIME, {60.0f}, {300.0f}),
                      Row("AT_ONCE", SkillsConstants::INSTANT, {5.9f}, {120.0f})};
        ports.data = {Data("CHARGED", 1), Data("TIMED", 1), Data("AT_ONCE", 1)};
    }
    // Called by each test after it has set up the ports, since the rows and data are read here.
    // Initialize goes first because a refresh can only reach skills that exist.
    void Start() {
        system.Initialize();
        system.RefreshAllSkills();
    }
    // Dereferences without a check, so it is only for ids that have a row of a known kind; absent
    // skills are tested through system.Find.
    SkillController& Skill(const std::string& id) { return *system.Find(id); }

    // The order matters: data and system keep references to ports, so ports is built first and
    // destroyed last.
    Ports ports;
    DataById data{ports};
    SkillsSystem system{ports, ports, data};
};

TEST(SkillModelTest, PerLevelValuesAreReadAtLevelMinusOneClampedToTheArray) {
    SkillModel model(Row("S", SkillsConstants::TIME, {10.0f, 20.0f, 30.0f}, {}, {2.7f}));
    struct Case {
        int level;
        float duration;
    };
    // Level 5 would be index 4 and is held to the last value, 30; level -2 is held to the first,
    // 10. Level 0 is a case of its own and gives 0 instead of the first value.
    for (const Case c : {Case{0, 0.0f}, Case{1, 10.0f}, Case{3, 30.0f}, Case{5, 30.0f}, Case{-2, 10.0f}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(model.GetDuration(c.level), c.duration);
        // An empty array gives 0 at every level.
        EXPECT_FLOAT_EQ(model.GetCooldown(c.level), 0.0f);
    }
    // Level 7 falls back to the only value there is, and its fraction is kept, unlike that of
    // token prices.
    EXPECT_FLOAT_EQ(model.GetActivationCost(7), 2.7f);
}

TEST(SkillModelTest, TokensAreTheFirstPriceListTruncatedAndNoneAtTheTopLevel) {
    auto row = Row("S", SkillsConstants::TIME, {}, {});
    // 10.9 becomes 10 for level 1, and the second list must not show up in any result.
    row->prices = {{10.9, 25.0, 40.0}, {999.0}};
    SkillModel model(row);
    // Without server data the top level reads as 1, although the row says 3.
    EXPECT_EQ(model.MaxLevel(), 1);
    EXPECT_FALSE(model.IsUnlocked());
    EXPECT_EQ(model.GetTokens(1), 10);
    EXPECT_EQ(model.GetTokens(2), 25);

    model.DynamicModel = Data("S", 2);
    EXPECT_TRUE(model.IsUnlocked());
    EXPECT_FALSE(model.IsAtMaxLevel());
    EXPECT_EQ(model.GetTokens(3), 40);
    model.DynamicModel = Data("S", 3);
    EXPECT_TRUE(model.IsAtMaxLevel());
    EXPECT_EQ(model.MaxLevel(), 3);
    // Level 3 cost 40 tokens a moment ago and now costs 0: the result depends on the skill's
    // current level as well as on the level asked for.
    EXPECT_EQ(model.GetTokens(3), 0);
    EXPECT_EQ(model.GetTokens(4), 0);
}

TEST_F(SkillsFixture, ASkillCannotBeActivatedWithoutDataOnCooldownOrWithoutEnoughEnergy) {
    // Leaves TIMED without data, so its refusal below cannot come from energy, which is still 10.
    ports.data = {Data("CHARGED", 1)};
    Start();
    EXPECT_FALSE(Skill("TIMED").TryActivate()) << "no server data";
    ports.energy = 0.5f;
    EXPECT_FALSE(Skill("CHARGED").CanActivate());
    EXPECT_FALSE(Skill("CHARGED").TryActivate());
    ports.energy = 5.0f;
    // Energy now covers the cost of 1, so only the failing spend can stop the activation.
    ports.refuseSpend = true;
    EXPECT_FALSE(Skill("CHARGED").TryActivate()) << "the spend refused";
    EXPECT_FALSE(Skill("CHARGED").IsActive());
    // An empty trace shows that the refused attempts stopped before any effect or notice.
    EXPECT_TRUE(ports.trace.empty());

    ports.refuseSpend = false;
    EXPECT_TRUE(Skill("CHARGED").TryActivate());
    // 5 less the cost of 1; the second attempt further down must leave this at 4.
    EXPECT_FLOAT_EQ(ports.energy, 4.0f);
    EXPECT_FALSE(Skill("CHARGED").CanActivate()) << "active and on cooldown";
    EXPECT_FALSE(Skill("CHARGED").TryActivate());
    EXPECT_FLOAT_EQ(ports.energy, 4.0f);
}

TEST_F(SkillsFixture, AChargesSkillEndsAtItsThirdUseWithItsCooldownRunningFromTheActivation) {
    Start();
    auto& skill = static_cast<ChargesSkillController&>(Skill("CHARGED"));
    ASSERT_TRUE(skill.TryActivate());
    EXPECT_EQ(skill.ChargesLeft(), 3);
    EXPECT_FLOAT_EQ(skill.CooldownTimeLeft(), 600.0f);
    // The cooldown already runs while the skill is active: 600 less these 100 gives the 500
    // expected after the last use, so ending the skill does not restart it.
    system.Tick(100.0f);
    skill.EffectApplied();
    skill.EffectApplied();
    EXPECT_TRUE(skill.IsActive());
    skill.EffectApplied();
    EXPECT_FALSE(skill.IsActive());
    EXPECT_TRUE(skill.IsOnCooldown());
    EXPECT_FLOAT_EQ(skill.CooldownTimeLeft(), 500.0f);
    // The effect is undone before the listener hears of the end, so a listener already sees the
    // state without it.
    EXPECT_EQ(ports.trace, (std::vector<std::string>{"apply CHARGED", "activated CHARGED active", "deapply CHARGED",
                                                     "deactivated CHARGED"}));
    // Exactly the time left: reaching zero is enough to end the cooldown, with no further tick.
    system.Tick(500.0f);
    EXPECT_FALSE(skill.IsOnCooldown());
    EXPECT_TRUE(skill.CanActivate());
    EXPECT_EQ(ports.trace.back(), "cooldown CHARGED");
}

TEST_F(SkillsFixture, AnInstantSkillEndsInsideItsOwnActivation) {
    Start();
    ASSERT_TRUE(Skill("AT_ONCE").TryActivate());
    EXPECT_FALSE(Skill("AT_ONCE").IsActive());
    EXPECT_TRUE(Skill("AT_ONCE").IsOnCooldown());
    // The effect is used up inside ApplySkill, so the end is reported before the activation. A
    // listener must be ready for OnActivated on a skill that is no longer active.
    EXPECT_EQ(ports.trace, (std::vector<std::string>{"apply AT_ONCE", "deapply AT_ONCE", "deactivated AT_ONCE",
                                                     "activated AT_ONCE ended"}));
    EXPECT_EQ(system.FindFirst([](const SkillController& s) { return s.IsActive(); }), nullptr);
}

TEST_F(SkillsFixture, ATimeSkillEndsAfterItsDurationOfFrameTime) {
    Start();
    auto& skill = static_cast<TimeSkillController&>(Skill("TIMED"));
    ASSERT_TRUE(skill.TryActivate());
    // 59 of the 60 seconds pass, leaving 1 to show that the skill holds until its last second.
    for (int second = 0; second < 59; ++second) system.Tick(1.0f);
    EXPECT_TRUE(skill.IsActive());
    EXPECT_FLOAT_EQ(skill.ActiveTimeLeft(), 1.0f);
    skill.EffectApplied();
    EXPECT_TRUE(skill.IsActive()) << "uses do not shorten a timed skill";
    system.Tick(1.0f);
    EXPECT_FALSE(skill.IsActive());
    // 300 less the 60 seconds ticked so far, as the cooldown counts from the activation.
    EXPECT_FLOAT_EQ(skill.CooldownTimeLeft(), 240.0f);
}

TEST_F(SkillsFixture, OneLongTickEndsTheCooldownAndThenTheSkillInThatOrder) {
    Start();
    ASSERT_TRUE(Skill("TIMED").TryActivate());
    // Drops the activation's entries, so that the trace below holds only what the tick causes.
    ports.trace.clear();
    // 600 seconds outlast both the 60 of the duration and the 300 of the cooldown. The cooldown is
    // still reported first, because a tick handles it before the active time.
    system.Tick(600.0f);
    EXPECT_FALSE(Skill("TIMED").IsActive());
    EXPECT_FALSE(Skill("TIMED").IsOnCooldown());
    EXPECT_EQ(ports.trace, (std::vector<std::string>{"cooldown TIMED", "deapply TIMED", "deactivated TIMED"}));
}

TEST_F(SkillsFixture, OnlyTheCooldownSurvivesAReload) {
    Start();
    ASSERT_TRUE(Skill("CHARGED").TryActivate());
    system.Tick(50.0f);
    const SkillsSystemPersistentModel saved = system.GeneratePersistentData();
    // Skills that were never activated are saved too, so there is one record for each of the three
    // rows.
    ASSERT_EQ(saved.skills.size(), 3u);
    EXPECT_EQ(saved.skills[0].skillId, "CHARGED");
    EXPECT_TRUE(saved.skills[0].isOnCooldown);
    EXPECT_FLOAT_EQ(saved.skills[0].cooldownTimeLeft, 550.0f);
    EXPECT_FALSE(saved.skills[1].isOnCooldown);

    SkillsSystemPersistentModel withStranger = saved;
    // A saved skill whose row is gone; loading must pass over it and not create a skill.
    withStranger.skills.push_back({"GONE", true, 10.0f});
    // Dispose and Start build new controllers, as a reload would, so whatever is found afterwards
    // comes from the record.
    system.Dispose();
    Start();
    system.LoadPersistentData(nullptr);
    EXPECT_FALSE(Skill("CHARGED").IsOnCooldown());
    system.LoadPersistentData(&withStranger);
    auto& skill = static_cast<ChargesSkillController&>(Skill("CHARGED"));
    EXPECT_TRUE(skill.IsOnCooldown());
    EXPECT_FLOAT_EQ(skill.CooldownTimeLeft(), 550.0f);
    EXPECT_FALSE(skill.IsActive());
    // All 3 charges were unused at the save, yet they are not restored: the player keeps the
    // cooldown and loses the rest of the activation.
    EXPECT_EQ(skill.ChargesLeft(), 0);
    EXPECT_EQ(system.Find("GONE"), nullptr);
}

TEST_F(SkillsFixture, RefreshesTakeThePlayersDataAndLogWhatMatchesNoSkill) {
    ports.data = {Data("CHARGED", 2, 7), Data("STRANGER", 1)};
    // Must exist before Start, as the message about STRANGER is logged during the refresh in
    // there.
    Platform::Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("#Skills# SkillController not found for ID STRANGER with static id STRANGER"));
    EXPECT_EQ(Skill("CHARGED").Model().Level(), 2);
    EXPECT_EQ(Skill("CHARGED").Model().Tokens(), 7);
    // A row without server data still makes a skill; it just has no dynamic model.
    EXPECT_FALSE(Skill("TIMED").Model().HasDynamicModel());

    // A refresh that does not name a skill leaves it its last data.
    ports.data = {Data("TIMED", 1)};
    system.RefreshAllSkills();
    EXPECT_EQ(Skill("CHARGED").Model().Level(), 2);
    ports.data = {Data("CHARGED", 3)};
    // Refreshing by id picks up the provider's new entry without a refresh of all the skills.
    system.RefreshSkill(std::string("CHARGED"));
    EXPECT_EQ(Skill("CHARGED").Model().Level(), 3);
    system.RefreshSkill(std::string("MISSING"));
    EXPECT_TRUE(log.Contains("#Skills# SkillDynamicModel with ID MISSING not found in dynamic data"));
    // The activation cost follows the level: level 3 reads the last value of a one-value array.
    EXPECT_FLOAT_EQ(Skill("CHARGED").GetActivationCost(), 1.0f);
}

TEST_F(SkillsFixture, RowsOfAnUnknownKindMakeNoSkillAndFiltersKeepRowOrder) {
    // Added before Start because rows are read only in Initialize. Create returns null for this
    // kind, which must cost the other rows nothing.
    ports.rows.push_back(Row("ODD", "SOMETIMES", {}, {}));
    Platform::Engine::LogCapture log;
    Start();
    EXPECT_EQ(system.Find("ODD"), nullptr);
    EXPECT_TRUE(log.Contains("#Skills# No skill controller of kind SOMETIMES for skill ODD"));
    std::vector<std::string> ids;
    for (SkillController* skill : system.Find([](const SkillController& s) { return s.Model().HasDynamicModel(); }))
        ids.push_back(skill->Model().staticModel->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"CHARGED", "TIMED", "AT_ONCE"}));
    system.Dispose();
    // The lookup gives null after Dispose, so pointers taken earlier must be dropped by then.
    EXPECT_EQ(system.Find("CHARGED"), nullptr);
}

} // namespace
