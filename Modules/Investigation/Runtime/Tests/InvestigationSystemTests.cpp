/*
 * Exercises the investigation registry through its module's own container bindings, with one
 * object playing the game's side. Tree binds that object to the seven ports, installs the module
 * and resolves the system; a test then sets the balance, speed or refusal, calls Initialize itself
 * and drives the system through starts, ticks, saves and loads. Payment attempts, bonuses and
 * notices land in a single trace, so comparing it checks both which calls came and in what order.
 * Set-up steps write to the same trace, which is why some tests clear it just before the step they
 * check.
 */
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/User/UserModel.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationSystem.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationTimeService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Investigation {
namespace {

using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Trace = std::vector<std::string>;

// The time is in seconds. Fields not set here keep the row's defaults, and a row without parents
// has nothing to wait for.
std::shared_ptr<const InvestigationStaticModel> Row(std::string id, double cost, std::int32_t time,
                                                    std::vector<std::string> parents = {}) {
    auto row = std::make_shared<InvestigationStaticModel>();
    row->id = std::move(id);
    row->unlockCost = cost;
    row->unlockTime = time;
    row->parentIds = std::move(parents);
    return row;
}

// The game's answers, recording what the investigations ask and tell: the money is a balance, the parents are
// asked of the registry, the bonus and the notices go into one trace.
struct Ports : IInvestigationStaticModelService,
               IInvestigationRequirementsService,
               IInvestigationSpeedService,
               IInvestigationPricingBonusProvider,
               IInvestigationApplicatorService,
               IInvestigationEventsListener,
               IInvestigationTimeService {
    std::vector<std::shared_ptr<const InvestigationStaticModel>> GetStaticModels() const override { return rows; }
    // Inclusive: a balance equal to the price is enough.
    bool CanAffordPrice(double amount) const override { return amount <= money; }
    bool AreParentInvestigationsUnlocked(const std::vector<std::string>& ids) const override {
        // Asks the registry under test, so unlocking a parent there is what opens its children.
        // The system pointer must be set before a row with parents is started; an empty list never
        // touches it.
        for (const std::string& id : ids)
            if (!system->IsInvestigationUnlocked(id)) return false;
        return true;
    }
    bool TryPayPrice(double amount, const std::string& id) override {
        // Recorded before the outcome is known, so a refused payment still leaves its line and a
        // test can tell "asked and refused" from "never asked". The cast drops the fraction: 500.0
        // is traced as "pay 500 B".
        trace.push_back("pay " + std::to_string(static_cast<int>(amount)) + " " + id);
        // refusePayment makes the payment fail even when CanAffordPrice has just said yes, a state
        // the balance alone could not produce.
        if (refusePayment || amount > money) return false;
        money -= amount;
        return true;
    }
    float GetInvestigationSpeedBonus(const InvestigationController&) const override { return speed; }
    double GetInvestigationPricingMultiplier(const InvestigationController&) const override { return multiplier; }
    void ApplyInvestigationBonus(const InvestigationController& investigation) override {
        trace.push_back("bonus " + investigation.Id());
    }
    void OnInvestigationStarted(InvestigationController& investigation) override {
        trace.push_back("started " + investigation.Id());
    }
    void OnInvestigationFinished(InvestigationController& investigation) override {
        // A save made here must hold the bonus.
        trace.push_back("finished " + investigation.Id() + (investigation.Model().IsUnlocked ? " unlocked" : ""));
    }
    void OnInvestigatorsAmountChanged(int amount) override {
        trace.push_back("investigators " + std::to_string(amount));
    }
    std::int64_t CurrentTimestamp() const override { return 0; }

    std::vector<std::shared_ptr<const InvestigationStaticModel>> rows;
    double money = 1000.0;
    bool refusePayment = false;
    float speed = 1.0f;
    double multiplier = 1.0;
    const IInvestigationSystem* system = nullptr;
    Trace trace;
};

// One registry with its own container and ports. Initialize is left to the test, so that speed,
// money or the profile can be set first.
struct Tree {
    explicit Tree(std::vector<std::shared_ptr<const InvestigationStaticModel>> rows, bool withProfile = false) {
        ports.rows = std::move(rows);
        c.Bind<IInvestigationStaticModelService>().FromInstance(ports);
        c.Bind<IInvestigationRequirementsService>().FromInstance(ports);
        c.Bind<IInvestigationSpeedService>().FromInstance(ports);
        c.Bind<IInvestigationPricingBonusProvider>().FromInstance(ports);
        c.Bind<IInvestigationApplicatorService>().FromInstance(ports);
        c.Bind<IInvestigationEventsListener>().FromInstance(ports);
        c.Bind<IInvestigationTimeService>().FromInstance(ports);
        // By default no UserModel is bound, and the system must resolve and run without it; only
        // the test of the investigators count asks for the profile.
        if (withProfile) {
            Json::DIJsonInstaller().InstallBindings(c);
            Frameworks::Clans::DiClanSystemInstaller().InstallBindings(c);
            c.Bind<Core::User::UserModel>().AsSingle();
        }
        InvestigationModuleInstaller().InstallBindings(c);
        system = &c.Resolve<IInvestigationSystem>();
        // Can only be set after the system is resolved, while the system itself needs the ports
        // bound before: the two refer to each other.
        ports.system = system;
        if (withProfile) profile = &c.Resolve<Core::User::UserModel>();
    }
    // Dereferences what Find returns, which is null for an unknown id, so use it only with ids
    // present in the rows.
    InvestigationController& operator[](const std::string& id) { return *system->Find(id); }
    const InvestigationModel& Model(const std::string& id) { return (*this)[id].Model(); }

    // Declared before the container, so it is destroyed after it: the container's bindings refer
    // to this object.
    Ports ports;
    Platform::DI::DiContainer c;
    Core::User::UserModel* profile = nullptr;
    IInvestigationSystem* system = nullptr;
};

// Turns controllers into ids, so that a comparison covers order as well as content and a failure
// prints readable names.
std::vector<std::string> Ids(const std::vector<InvestigationController*>& controllers) {
    std::vector<std::string> ids;
    for (const InvestigationController* each : controllers) ids.push_back(each->Id());
    return ids;
}

TEST(InvestigationSystem, BuildsTheRegistryInRowOrderLinkingParentsAndLoggingBadRows) {
    LogCapture log;
    auto duplicate = Row("A", 5, 1);
    // B names C, which comes after it, so parents can only be linked once all rows are registered.
    // The null row must be skipped without an error: the two errors counted below are the
    // duplicate A and the parent GONE.
    Tree tree({Row("A", 10, 1), nullptr, Row("B", 10, 1, {"A", "GONE", "C"}), Row("C", 10, 1), duplicate});
    tree.system->Initialize();

    // The duplicate replaces the first row in its place.
    EXPECT_EQ(Ids(tree.system->FindAll([](const auto&) { return true; })), (std::vector<std::string>{"A", "B", "C"}));
    // Compares addresses: the model must refer to the very row the provider gave, here the second
    // A.
    EXPECT_EQ(&tree.Model("A").StaticModel(), duplicate.get());
    EXPECT_EQ(Ids(tree["B"].Parents()), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(log.Contains("#INVESTIGATION# Overwriting existent investigation. Check statics for duplicated id: A",
                             LogType::Error));
    EXPECT_TRUE(log.Contains("Invalid parent in statics. Parent id =GONE. Child id =B.", LogType::Error));
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    EXPECT_EQ(tree.system->Find("GONE"), nullptr);
    EXPECT_FALSE(tree.system->IsInvestigationUnlocked("GONE"));
    EXPECT_FALSE(tree.system->IsInvestigationUnlocked("A"));
    EXPECT_EQ(tree.system->IsAnyInvestigationInProgress(), nullptr);
    // A now has the duplicate's cost of 5, which is not above 5, so B with 10 is the first match.
    // Had the first A survived, A would be found.
    EXPECT_EQ(tree.system->FindFirst([](const auto& each) { return each.Model().StaticModel().unlockCost > 5; }),
              tree.system->Find("B"));

    tree.system->Dispose();
    EXPECT_TRUE(tree.system->Investigations().empty());
    EXPECT_EQ(tree.system->Find("A"), nullptr);
}

// Each case breaks one requirement. B costs 1000 and the multiplier is 0.5, so the price is 500: a
// balance of 499 falls short, and 1000 leaves 500. An empty trace means that no payment was even
// tried; only the refused case shows a payment without a start.
TEST(InvestigationSystem, StartPaysTheDiscountedPriceOnlyWhenEveryRequirementHolds) {
    struct Case {
        const char* name;
        double money;
        bool refusePayment;
        bool parentUnlocked;
        bool alreadyRunning;
        bool starts;
        Trace trace;
    };
    const Case cases[] = {
        {"paid and started", 1000, false, true, false, true, {"pay 500 B", "started B"}},
        {"money short", 499, false, true, false, false, {}},
        {"parent locked", 1000, false, false, false, false, {}},
        {"already running", 1000, false, true, true, false, {}},
        {"payment refused", 1000, true, true, false, false, {"pay 500 B"}},
    };
    for (const Case& c : cases) {
        Tree tree({Row("A", 0, 0), Row("B", 1000, 120, {"A"})});
        tree.ports.multiplier = 0.5;
        tree.system->Initialize();
        // Unlocks the parent directly, without a start or a tick.
        if (c.parentUnlocked) tree["A"].FinishInvestigation();
        if (c.alreadyRunning) {
            tree["B"].StartInvestigation();
            tree.ports.money = 1000;
        }
        // Drops the lines left by unlocking A and by the earlier start of B, so that the trace
        // holds only the start under test.
        tree.ports.trace.clear();
        tree.ports.money = c.money;
        tree.ports.refusePayment = c.refusePayment;

        tree["B"].StartInvestigation();

        EXPECT_EQ(tree.ports.trace, c.trace) << c.name;
        // In the already running case B stays in progress from its first start, although the
        // second start does nothing.
        EXPECT_EQ(tree.Model("B").InProgress, c.starts || c.alreadyRunning) << c.name;
        if (c.starts) {
            EXPECT_EQ(tree.Model("B").UnlockTimeLeft, 120.0f) << c.name;
            EXPECT_EQ(tree.ports.money, c.money - 500) << c.name;
            EXPECT_EQ(tree.system->IsAnyInvestigationInProgress(), tree.system->Find("B")) << c.name;
        }
    }
}

// Time left falls by delta times speed: with speed 2 and delta 25, 50 s count, so A goes from 120
// to 70 and B from 60 to 10. Time left may go below zero and is not clamped: 100 s leave B at -40.
TEST(InvestigationSystem, TicksFinishInRowOrderWithTheBonusBeforeTheNotice) {
    struct Case {
        const char* name;
        float speed;
        float delta;
        float leftA;
        float leftB;
        Trace trace;
    };
    // A takes 120 s, B 60 s, Z 0 s.
    const Trace z{"bonus Z", "finished Z unlocked"};
    const Case cases[] = {
        {"time 0 finishes at the next tick, even of 0 s", 1, 0, 120, 60, z},
        {"the speed factor counts", 2, 25, 70, 10, z},
        {"a large delta finishes in one tick, the remainder kept",
         1,
         100,
         20,
         -40,
         {"bonus B", "finished B unlocked", "bonus Z", "finished Z unlocked"}},
        {"all in one tick, in row order",
         1,
         130,
         -10,
         -70,
         {"bonus A", "finished A unlocked", "bonus B", "finished B unlocked", "bonus Z", "finished Z unlocked"}},
    };
    for (const Case& c : cases) {
        Tree tree({Row("A", 0, 120), Row("B", 0, 60), Row("Z", 0, 0)});
        tree.ports.speed = c.speed;
        tree.system->Initialize();
        // All three run at the same time. Z has no time to wait, yet must not finish here: its
        // bonus would be cleared with the trace below and the cases would miss it.
        for (const char* id : {"A", "B", "Z"}) tree[id].StartInvestigation();
        tree.ports.trace.clear();

        tree.system->Tick(c.delta);

        EXPECT_EQ(tree.ports.trace, c.trace) << c.name;
        EXPECT_FLOAT_EQ(tree.Model("A").UnlockTimeLeft, c.leftA) << c.name;
        EXPECT_FLOAT_EQ(tree.Model("B").UnlockTimeLeft, c.leftB) << c.name;
        // The expected state follows from the time left: zero or less means unlocked.
        EXPECT_EQ(tree.Model("B").IsUnlocked, c.leftB <= 0) << c.name;
        EXPECT_FALSE(tree.Model("Z").InProgress) << c.name;
    }
}

TEST(InvestigationSystem, FinishedInvestigationsStayFinished) {
    Tree tree({Row("A", 100, 10)});
    tree.system->Initialize();
    tree["A"].StartInvestigation();
    // Brings the time left to exactly 0, which is enough to finish.
    tree.system->Tick(10);
    tree.ports.trace.clear();

    // 900 of the 1000 remain, so it is not the price that stops this second start; the empty trace
    // shows that no payment was tried.
    tree["A"].StartInvestigation();
    tree.system->Tick(10);

    EXPECT_TRUE(tree.ports.trace.empty());
    EXPECT_FALSE(tree["A"].CanBeInvestigated());
    EXPECT_TRUE(tree.system->IsInvestigationUnlocked("A"));
}

TEST(InvestigationSystem, SavesEveryRowAndRestoresOnlyWhatTheRecordNames) {
    LogCapture log;
    Tree tree({Row("A", 0, 120), Row("B", 0, 60), Row("C", 0, 30)});
    tree.system->Initialize();

    // Before any start: a record per row, all locked.
    const auto fresh = tree.system->GeneratePersistentData();
    ASSERT_EQ(fresh.investigations.size(), 3u);
    for (const auto& record : fresh.investigations) {
        EXPECT_FALSE(record.isUnlocked);
        EXPECT_FALSE(record.inProgress);
        // The time left is 0 before a start although the rows take 120, 60 and 30 s: it is filled
        // in by StartInvestigation.
        EXPECT_EQ(record.unlockTimeLeft, 0.0f);
    }
    EXPECT_EQ(fresh.investigations[2].id, "C");

    tree["A"].StartInvestigation();
    tree["B"].StartInvestigation();
    // 70 s leave A with 50 and take B to -10, so the record holds one running, one finished and
    // one untouched investigation.
    tree.system->Tick(70);
    const auto saved = tree.system->GeneratePersistentData();
    EXPECT_EQ(saved.investigations[0].unlockTimeLeft, 50.0f);
    EXPECT_TRUE(saved.investigations[1].isUnlocked);
    EXPECT_EQ(saved.investigations[1].unlockTimeLeft, -10.0f);

    // A later run: the data lost B's row and gained D's.
    Tree next({Row("A", 0, 120), Row("C", 0, 30), Row("D", 0, 10)});
    next.system->Initialize();
    auto record = saved;
    // This extra record must add no error of its own: the one error counted below is B's.
    record.investigations.push_back({"", true, 0, false});
    next.system->LoadPersistentData(&record);
    // Loading null after a real record must leave the loaded state alone, as the checks on A show.
    next.system->LoadPersistentData(nullptr);

    EXPECT_TRUE(next.Model("A").InProgress);
    EXPECT_EQ(next.Model("A").UnlockTimeLeft, 50.0f);
    EXPECT_FALSE(next.Model("D").IsUnlocked || next.Model("D").InProgress);
    EXPECT_TRUE(
        log.Contains("Trying to load data from an investigation not present in the statics. IdB", LogType::Error));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // Loading raises nothing and grants nothing; the running one resumes.
    EXPECT_TRUE(next.ports.trace.empty());
    // Exactly the 50 s that A had left when saved. C and D were never started, so they add nothing
    // to the trace.
    next.system->Tick(50);
    EXPECT_EQ(next.ports.trace, (Trace{"bonus A", "finished A unlocked"}));
}

TEST(InvestigationSystem, HearsTheInvestigatorsCountUntilDisposed) {
    Tree tree({Row("A", 0, 1)}, true);
    // Set before Initialize, so the trace must hold the count already there as well as the later
    // change to 2. The 3 comes after Dispose and must not be heard.
    tree.profile->resources()["investigators"].SetValue(1);
    tree.system->Initialize();
    tree.profile->resources()["investigators"].SetValue(2);
    tree.system->Dispose();
    tree.profile->resources()["investigators"].SetValue(3);
    EXPECT_EQ(tree.ports.trace, (Trace{"investigators 1", "investigators 2"}));

    // A profile without the resource: nothing to hear.
    Tree without({Row("A", 0, 1)}, true);
    without.system->Initialize();
    EXPECT_TRUE(without.ports.trace.empty());
}

} // namespace
} // namespace Tamsel::Brovan::Investigation
