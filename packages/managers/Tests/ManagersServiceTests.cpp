/*
 * Drives the manager service through its public calls and compares what it holds, sums and tells.
 * One recorder serves as both the save service and the event listener, and the fake views write
 * into the recorder's list too, so the effects of a call can be checked as one ordered sequence.
 * The fixture adds the rows and then injects and initializes the service; a test loads a record or
 * shows views on top of that. Putting views on the scene already writes lines, so tests that do it
 * clear the list before the step they examine.
 */
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Secondary/IManagerView.h"
#include "packages/managers/Runtime/Secondary/IManagersServiceEventListener.h"
#include "packages/managers/Runtime/Secondary/IManagersView.h"
#include "packages/managers/Runtime/Testing/FixedManagerStaticModels.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tamsel::Managers::IManagerView;
using Tamsel::Managers::ManagerServicePersistentModel;
using Tamsel::Managers::ManagersService;
using Strings = std::vector<std::string>;

// Everything the service tells the world, in order: "hired", "fired", "save", "<id> unlocked", "<id> locked".
struct Told : Tamsel::Managers::IManagersServiceEventListener, Tamsel::Save::ISaveService {
    void OnManagerHired() override { lines.push_back("hired"); }
    void OnManagerFired() override { lines.push_back("fired"); }
    // The two spellings make an expected plain "save" also check that the service passes no save
    // listener.
    void Save(Tamsel::Save::ISaveDataEventListener* l) override { lines.push_back(l ? "save (listener)" : "save"); }
    void Initialize() override {}
    void Dispose() override {}
    void Load(Tamsel::Save::ISaveDataEventListener*) override {}
    void ForceSaveInRemote(Tamsel::Save::ISaveDataEventListener*) override { lines.push_back("forced save"); }
    void ResetPersistentModel() override {}
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> PersistentModelBase() const override { return nullptr; }
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> LastSerializedModelBase() const override { return nullptr; }
    Strings lines;
};

// It keeps a reference to the recorder's list, so the recorder has to outlive every view.
struct View : IManagerView {
    View(std::string id, Strings& lines) : id(std::move(id)), lines(lines) {}
    std::string GetId() const override { return id; }
    void ShowUnlocked() override { lines.push_back(id + " unlocked"); }
    void ShowLocked() override { lines.push_back(id + " locked"); }
    std::string id;
    Strings& lines;
};

struct Views : Tamsel::Managers::IManagersView {
    void Initialize() override {}
    // Drops the scene's strong references; a view then lives on only if a test holds it itself.
    void Dispose() override { views.clear(); }
    std::vector<std::shared_ptr<IManagerView>> GetManagerViews() const override { return views; }
    std::vector<std::shared_ptr<IManagerView>> views;
};

class ManagersServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are sums of powers of two, so adding them in floats is exact: 0.5 + 0.25 is
        // 0.75.
        rows.Add("RAVEN", ManagersService::PROFITS_TYPE, 0.5f);
        rows.Add("MOTHER", ManagersService::PROFITS_TYPE, 0.25f);
        rows.Add("ASHLEY", ManagersService::CAPACITY_TYPE, 0.125f);
        rows.Add("RICKY", ManagersService::OFFLINE_TYPE, 1.5f);
        service.InjectDependencies(rows, &told, &told);
        service.Initialize();
    }
    // Calls add to the views already there, and InitializeScene makes the service show each one
    // locked or unlocked.
    void Shown(const Strings& ids) {
        for (const std::string& id : ids) views.views.push_back(std::make_shared<View>(id, told.lines));
        service.InitializeScene(views);
    }

    // The service comes last, so it is destroyed first, while the rows and the recorder it was
    // given still exist.
    Tamsel::Managers::Testing::FixedManagerStaticModels rows;
    Told told;
    Views views;
    ManagersService service;
};

TEST_F(ManagersServiceTest, SumsAndCountsTakeTheHeldRowsOfTheTypeAndTheMaximumEveryRow) {
    service.Load({{"RAVEN", "MOTHER", "ASHLEY", "GONE"}});
    struct Case {
        const char* type;
        float held;
        int count;
        float all;
    };
    // Both Profits rows are held, so held sum and maximum agree at 0.75; Offline has a row nobody
    // holds, giving 0 against 1.5; SeasonPoints has no row at all.
    for (const Case& c : {Case{"Profits", 0.75f, 2, 0.75f}, Case{"Capacity", 0.125f, 1, 0.125f},
                          Case{"Offline", 0.0f, 0, 1.5f}, Case{"SeasonPoints", 0.0f, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(service.GetUnlockedManagerBonusByType(c.type), c.held) << c.type;
        EXPECT_EQ(service.GetUnlockedManagerCountByType(c.type), c.count) << c.type;
        EXPECT_FLOAT_EQ(service.GetManagerMaxBonusByType(c.type), c.all) << c.type;
    }
    EXPECT_TRUE(service.HasManager("GONE")) << "held, though its row is gone";
    EXPECT_EQ(service.TotalManagerHired(), 4);

    // Taken away after the load: the sums must follow the rows as they are now, not as they were
    // when the record came in.
    rows.Remove("MOTHER");
    EXPECT_FLOAT_EQ(service.GetUnlockedManagerBonusByType("Profits"), 0.5f) << "a row gone counts in no sum";
    EXPECT_EQ(service.GetUnlockedManagerCountByType("Profits"), 1);
    EXPECT_FLOAT_EQ(service.GetManagerMaxBonusByType("Profits"), 0.5f);
}

TEST_F(ManagersServiceTest, AHireShowsTellsAndSavesOnceAndOnlyForAKnownManagerNotHeldYet) {
    Shown({"RAVEN", "ASHLEY"});
    // Both views were just shown locked, and those lines are not part of the hire.
    told.lines.clear();
    service.HireManager("RAVEN");
    // Neither the repeated hire nor the id without a row may add a line, so the expected list is
    // that of the first hire alone.
    service.HireManager("RAVEN");
    service.HireManager("NOBODY");
    EXPECT_EQ(told.lines, (Strings{"RAVEN unlocked", "hired", "save"}));
    service.HireManager("RICKY");
    EXPECT_EQ(told.lines, (Strings{"RAVEN unlocked", "hired", "save", "hired", "save"})) << "RICKY has no view";
    EXPECT_EQ(service.Save().unlockedManagers, (Strings{"RAVEN", "RICKY"})) << "in the order of hiring";
}

TEST_F(ManagersServiceTest, AFireHidesAndTellsWithoutSavingAndOnlyForAHeldManager) {
    service.Load({{"RAVEN", "ASHLEY"}});
    Shown({"RAVEN", "ASHLEY", "MOTHER"});
    told.lines.clear();
    // MOTHER has a row and a view but is not held, which is what makes this fire do nothing.
    service.FireManager("MOTHER");
    service.FireManager("NOBODY");
    EXPECT_TRUE(told.lines.empty());
    service.FireManager("RAVEN");
    EXPECT_EQ(told.lines, (Strings{"RAVEN locked", "fired"}));
    EXPECT_FALSE(service.HasManager("RAVEN"));
    EXPECT_EQ(service.Save().unlockedManagers, (Strings{"ASHLEY"}));
}

TEST_F(ManagersServiceTest, TheSceneShowsTheHeldManagersAndDisposingLocksTheViewsStillThere) {
    service.Load({{"ASHLEY"}});
    Shown({"RAVEN", "ASHLEY"});
    // The views were handed over with RAVEN first; the lines come sorted because the service keeps
    // its views in a map by id.
    EXPECT_EQ(told.lines, (Strings{"ASHLEY unlocked", "RAVEN locked"})) << "by id";
    told.lines.clear();
    // This strong reference keeps RAVEN's view alive, while ASHLEY's ends with the scene's list.
    auto kept = views.views[0];
    views.Dispose(); // the scene lets its views go first; the one still held elsewhere is locked
    service.Dispose();
    EXPECT_EQ(told.lines, (Strings{"RAVEN locked"}));
    EXPECT_EQ(service.TotalManagerHired(), 0);
    // The rows, listener and save service survive Dispose, so the hire works, but no "RAVEN
    // unlocked" appears although that view still exists.
    service.HireManager("RAVEN");
    EXPECT_EQ(told.lines, (Strings{"RAVEN locked", "hired", "save"})) << "the views were forgotten";
}

TEST_F(ManagersServiceTest, TheSavedListIsACopyAndALoadedOneCountsEachIdOnce) {
    ManagerServicePersistentModel record{{"RAVEN", "ASHLEY", "RAVEN"}};
    service.Load(record);
    // Changes the caller's record after the load; MOTHER must not turn up in the service.
    record.unlockedManagers.push_back("MOTHER");
    ManagerServicePersistentModel saved = service.Save();
    EXPECT_EQ(saved.unlockedManagers, (Strings{"RAVEN", "ASHLEY"}));
    // Counting the repeated RAVEN twice would give 1.0.
    EXPECT_FLOAT_EQ(service.GetUnlockedManagerBonusByType("Profits"), 0.5f);
    service.HireManager("MOTHER");
    EXPECT_EQ(saved.unlockedManagers.size(), 2u);
    service.Initialize();
    EXPECT_TRUE(service.Save().unlockedManagers.empty());
}

} // namespace
