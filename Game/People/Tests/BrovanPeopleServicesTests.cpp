#include "Game/Lawyers/LawyerController.h"
#include "Game/People/BrovanPeopleClasses.h"
#include "Game/People/BrovanPeopleControllerFactory.h"
#include "Game/People/BrovanPeopleModelFactory.h"
#include "Game/People/BrovanPeopleNameService.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/BrovanPeopleVisualTemplatesService.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/people/Runtime/Secondary/IPeopleStaticModelsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/statistics/Runtime/Secondary/IStatisticsEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::People::BrovanPeopleController;
using Brovan::People::BrovanPeopleModel;
using Brovan::People::BrovanPeopleStaticModel;
using Brovan::People::eBrovanPeopleGender;
using Brovan::People::eBrovanPeopleType;

class Visuals : public IPeopleVisualsSettings {
public:
    // A type without an entry yields null, which the rotation has to cope with. The result points
    // into the map, so the entry must stay while it is in use.
    const PeopleVisuals* FindPeopleVisuals(eBrovanPeopleType type) const override {
        auto it = entries.find(type);
        return it == entries.end() ? nullptr : &it->second;
    }
    std::map<eBrovanPeopleType, PeopleVisuals> entries;
};

struct NoStatisticsListener : Statistics::IStatisticsEventsListener {
    void OnStatisticIntValueChanged(const std::string&, std::int32_t) override {}
    void OnStatisticDoubleValueChanged(const std::string&, double) override {}
    void OnStatisticFloatValueChanged(const std::string&, float) override {}
};

TEST(BrovanPeopleVisualTemplatesServiceTest, VisualsRunInRotationPerTypeFromTheSavedStatistic) {
    struct Case {
        int count;
        int last;
        int next;
    };
    // The rotation is the saved number plus one, back to 1 when that passes the count: with three
    // visuals 1 gives 2, 3 gives 1, and a stale 5 also gives 1. A single visual stays at 1
    // whatever was saved.
    for (const Case& c :
         {Case{3, 3, 1}, Case{3, 0, 1}, Case{3, 5, 1}, Case{1, 1, 1}, Case{1, 7, 1}, Case{0, 2, 1}, Case{3, 1, 2}}) {
        Visuals visuals;
        // A count of 0 adds no entry at all, so that case covers a type with no visuals rather
        // than an entry with none. It still answers 1.
        if (c.count > 0) visuals.entries[eBrovanPeopleType::CLIENT] = {"People/Clients", "Client_", c.count};
        Statistics::HeldStatisticsRecord record;
        NoStatisticsListener listener;
        Statistics::StatisticsSystem statistics(record, listener);
        statistics.SetInt("CLIENT_LAST_VISUAL", c.last);
        // Choosing a suffix needs just the visuals and the statistics, so the last two arguments
        // can stay null here.
        BrovanPeopleVisualTemplatesService service(&visuals, &statistics, nullptr, nullptr);
        EXPECT_EQ(service.SelectTemplateSuffix(eBrovanPeopleType::CLIENT), c.next) << c.count << "/" << c.last;
        // The choice is written back under the same key, and that is what moves the rotation on at
        // the next call.
        EXPECT_EQ(statistics.GetInt("CLIENT_LAST_VISUAL"), c.next);
    }
}

TEST(BrovanPeopleNameServiceTest, TheKeyNamesTheGenderAndTheNumberWithTwoDigits) {
    BrovanPeopleStaticModel row;
    row.id = "LAWYER";
    BrovanPeopleModel model(1, row);
    model.gender = eBrovanPeopleGender::FEMALE;
    model.nameId = 7;
    // One digit is padded, 7 to "07", while 12 below stays as it is. An undefined gender still
    // makes a key with its own word in it.
    EXPECT_EQ(BrovanPeopleNameService::NameKey(model), "EM_FEMALE_NAME_07");
    model.gender = eBrovanPeopleGender::UNDEFINED;
    model.nameId = 5;
    EXPECT_EQ(BrovanPeopleNameService::NameKey(model), "EM_UNDEFINED_NAME_05");
    model.nameId = 12;
    EXPECT_EQ(BrovanPeopleNameService::NameKey(model), "EM_UNDEFINED_NAME_12");
}

class Rows : public Tamsel::People::IPeopleStaticModelsService {
public:
    // The pointer leads into the map, whose nodes stay put when other rows are added, so a model
    // may go on referring to its row. A missing id yields null.
    const Tamsel::People::PeopleStaticModel* FindPeopleStaticModel(std::string_view id) const override {
        auto it = rows.find(std::string(id));
        return it == rows.end() ? nullptr : &it->second;
    }
    std::map<std::string, BrovanPeopleStaticModel> rows;
};

// A registered kind, to tell its classes from the plain person's.
class SpecialModel : public BrovanPeopleModel {
public:
    using BrovanPeopleModel::BrovanPeopleModel;
};
class SpecialController : public BrovanPeopleController {};

TEST(BrovanPeopleFactoriesTest, TheControllerTypeChoosesTheClassesExactly) {
    Platform::DI::DiContainer container;
    Rows rows;
    BrovanPeopleClasses classes;
    // An entry holds three functions: one makes the model, one tells whether a given model is of
    // the right class, and one makes the controller. The second lets the controller factory turn
    // down a model of the wrong class.
    classes.Register("ClientController",
                     {[](Platform::DI::DiContainer&, std::int32_t id, const BrovanPeopleStaticModel& row) {
                          return std::unique_ptr<BrovanPeopleModel>(std::make_unique<SpecialModel>(id, row));
                      },
                      [](const BrovanPeopleModel& m) { return dynamic_cast<const SpecialModel*>(&m) != nullptr; },
                      [](Platform::DI::DiContainer&) {
                          return std::unique_ptr<BrovanPeopleController>(std::make_unique<SpecialController>());
                      }});
    BrovanPeopleModelFactory models(container, rows, classes);
    BrovanPeopleControllerFactory controllers(container, classes);
    struct Case {
        const char* controllerType;
        bool special;
    };
    // Any type that does not match the registered name letter for letter falls back to the plain
    // classes: empty, other case, or unknown.
    for (const Case& c : {Case{"ClientController", true}, Case{"", false}, Case{"clientcontroller", false},
                          Case{"EmployeeController", false}}) {
        BrovanPeopleStaticModel& row = rows.rows["ROW"];
        row.id = "ROW";
        row.type = "CLIENT";
        row.controllerType = c.controllerType;
        // The model moves into the controller, so its class is checked through the controller
        // afterwards.
        auto controller = controllers.CreateController(models.CreateModel(1, "ROW"));
        ASSERT_TRUE(controller) << c.controllerType;
        EXPECT_EQ(dynamic_cast<SpecialController*>(controller.get()) != nullptr, c.special) << c.controllerType;
        EXPECT_EQ(dynamic_cast<SpecialModel*>(&controller->Model()) != nullptr, c.special) << c.controllerType;
    }
    EXPECT_EQ(models.CreateModel(2, "MISSING"), nullptr);
    // A plain model for a row whose type wants the registered class is refused.
    rows.rows["ROW"].controllerType = "";
    auto plain = models.CreateModel(3, "ROW");
    // The type changes after the model was made. The controller factory was given no rows, so it
    // can see the change just through the model, which must refer to its row rather than hold a
    // copy.
    rows.rows["ROW"].controllerType = "ClientController";
    EXPECT_EQ(controllers.CreateController(std::move(plain)), nullptr);
}

TEST(BrovanPeopleFactoriesTest, TheTableMakesLawyersOfTheLawyersControllerType) {
    Platform::DI::DiContainer container;
    Rows rows;
    // Nothing is registered here, so the lawyer entry has to be in the table from the start.
    BrovanPeopleClasses classes;
    BrovanPeopleModelFactory models(container, rows, classes);
    BrovanPeopleControllerFactory controllers(container, classes);
    BrovanPeopleStaticModel& row = rows.rows["LAWYER"];
    row.id = "LAWYER";
    row.type = "LAWYER";
    row.controllerType = "LawyerController";
    auto controller = controllers.CreateController(models.CreateModel(1, "LAWYER"));
    auto* lawyer = dynamic_cast<Tamsel::Brovan::Game::Lawyers::LawyerController*>(controller.get());
    ASSERT_NE(lawyer, nullptr);
    ASSERT_NE(lawyer->Lawyer(), nullptr);
    // The row is given no salary above, so 10.0 is what a lawyer starts with when the test sets
    // nothing.
    EXPECT_EQ(lawyer->Lawyer()->baseSalary, 10.0);
}

TEST(BrovanPeopleVisualDataTest, TheTrolleyShowsTheChildOfItsLevelCappedAtTheLast) {
    struct Case {
        int level;
        int active;
    };
    // Three children make 2 the last index: level 2 shows child 2, and level 5 is capped to child
    // 2 as well instead of showing none.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{5, 2}}) {
        Platform::Engine::World world;
        Platform::Engine::SceneObject& visual = world.CreateObject("Visual");
        auto& data = visual.AddComponent<BrovanPeopleVisualData>();
        Platform::Engine::SceneObject& trolley = world.CreateObject("Trolley");
        trolley.transform().SetParent(&visual.transform(), false);
        // Children are attached in order, so child i stands for level i.
        for (int i = 0; i < 3; ++i) world.CreateObject("Level").transform().SetParent(&trolley.transform(), false);
        data.UpdateTrolley(c.level);
        // All three are checked, since the children of other levels must be switched off too.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(trolley.transform().GetChild(i)->gameObject().activeSelf(), i == c.active) << c.level << " " << i;
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
