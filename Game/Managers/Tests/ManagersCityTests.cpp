// The managers' persons in the city over the people layer, and the menus told of a hire or a fire.
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Managers/ManagerServiceEventListener.h"
#include "Game/Managers/ManagerStaticModelsService.h"
#include "Game/Managers/ManagerView.h"
#include "Game/Managers/ManagersView.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Game/UI/DefaultShopMenuController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Testing/FixedManagerStaticModels.h"
#include "packages/people/Runtime/Primary/IPeopleSystem.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Tamsel::Brovan::Game::Managers::ManagersView;
using Strings = std::vector<std::string>;

// The lines that say so of GHOST.
std::size_t GhostLines(const Platform::Engine::LogCapture& log) {
    // Matches only part of the message, so the words after it can change without breaking the
    // count.
    std::size_t count = 0;
    for (const auto& message : log.Messages())
        if (message.message.find("#Managers# The manager GHOST has no people row") != std::string::npos) ++count;
    return count;
}

// The order is not alphabetical: RAVEN has to be the first row for Views()[0] to have a person in
// the first test. GHOST is a full manager row, so its bonus counts.
constexpr const char* Rows = R"({"gameData": {"managers": {
    "RAVEN": {"id": "RAVEN", "type": "Profits", "value": 0.5, "gender": "FEMALE"},
    "GHOST": {"id": "GHOST", "type": "Profits", "value": 0.25, "gender": "MALE"},
    "ASHLEY": {"id": "ASHLEY", "type": "Capacity", "value": 0.25, "gender": "FEMALE"}}}})";

// The people layer with a person row for RAVEN and ASHLEY (none for GHOST), the game data's manager rows, the
// managers service over them and the scene's managers view.
class ManagersCityTest : public ::testing::Test {
protected:
    // The game data is loaded and bound before view.Initialize, which makes one view for each row
    // it finds at that moment; rows loaded later would get no view. The person rows are needed
    // only once a manager is shown.
    ManagersCityTest() {
        EXPECT_TRUE(gameData.SetAndSave("managers.json", services.signer.Md5(Rows), Rows));
        people.AddRow("RAVEN", "MANAGER").specialSlotType = "ManagerRaven";
        people.AddRow("ASHLEY", "MANAGER");
        people.container.Bind<BrovanGameStaticModel>().FromInstance(gameData);
        service.InjectDependencies(rows, nullptr, nullptr);
        service.Initialize();
        view.Initialize();
    }
    // The ids of the managers' persons in the registry, by ascending person id.
    Strings Persons() {
        // Lists everybody in the registry, not only managers, so an expected list also proves that
        // nobody else was left over.
        Strings ids;
        for (const Tamsel::People::PeopleController* person :
             registry().Find([](const Tamsel::People::PeopleController&) { return true; }))
            ids.push_back(person->Model().Template().id);
        return ids;
    }
    Tamsel::People::IPeopleSystem& registry() { return people.container.Resolve<Tamsel::People::IPeopleSystem>(); }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel gameData{services.Services()};
    Tamsel::Brovan::People::Testing::PeopleLayerTestWorld people;
    // Reads gameData at each call, so it can be built here before the constructor's body loads the
    // rows.
    Managers::ManagerStaticModelsService rows{gameData};
    Tamsel::Managers::ManagersService service;
    // Declared last, so it is destroyed before the container it refers to.
    ManagersView view{people.container};
};

TEST_F(ManagersCityTest, TheHeldManagersWalkInTheCityOnceTheSceneStartsAndFollowEachHireAndFire) {
    Platform::Engine::LogCapture log;
    ASSERT_EQ(view.Views().size(), 3u);
    EXPECT_EQ(view.Views()[1]->GetId(), "GHOST") << "one view per row, in the data's order";
    // Loaded before the scene starts, so RAVEN appears without a hire, as soon as the service is
    // given the views.
    service.Load({{"RAVEN", "GHOST"}});
    service.InitializeScene(view);
    EXPECT_EQ(Persons(), (Strings{"RAVEN"}));
    EXPECT_NE(view.Views()[0]->Person()->BaseView(), nullptr) << "in the world";
    EXPECT_FLOAT_EQ(service.GetUnlockedManagerBonusByType("Profits"), 0.75f) << "GHOST counts, though nobody shows it";
    EXPECT_EQ(GhostLines(log), 1u);

    // GHOST is fired and hired again to show that its view remembers the failure: ShowLocked does
    // not clear noPerson, so the next ShowUnlocked neither creates nor logs.
    service.HireManager("ASHLEY");
    service.FireManager("GHOST");
    service.HireManager("GHOST");
    EXPECT_EQ(GhostLines(log), 1u) << "said once";
    service.FireManager("RAVEN");
    EXPECT_EQ(Persons(), (Strings{"ASHLEY"}));

    view.Dispose();
    service.Dispose();
    EXPECT_TRUE(Persons().empty());
}

TEST_F(ManagersCityTest, APersonTheRegistryLetGoFirstIsNotTouchedAndAHireShowsANewOne) {
    service.InitializeScene(view);
    service.HireManager("RAVEN");
    ASSERT_EQ(Persons(), (Strings{"RAVEN"}));
    // The registry drops RAVEN's person while the view still stores its id. On the fire, Person()
    // finds nobody under that id, so nothing is despawned or removed and only the id is cleared;
    // the hire then makes a new person, and the list holds RAVEN once.
    registry().Dispose();
    registry().Initialize();
    service.FireManager("RAVEN");
    service.HireManager("RAVEN");
    EXPECT_EQ(Persons(), (Strings{"RAVEN"}));
    view.Dispose();
    EXPECT_TRUE(Persons().empty());
}

// Counts the refreshes that reach the welcome menu through the listener.
struct Ui : UI::DefaultBrovanUISystem {
    void TryRefresh() override { ++welcomeRefreshes; }
    int welcomeRefreshes = 0;
};

TEST(ManagerServiceEventListenerTest, AHireOrAFireRefreshesTheShopOnlyWhileVisibleAndTheWelcomeMenu) {
    Platform::DI::DiContainer container;
    UI::DefaultShopMenuController shop;
    Ui ui;
    container.Bind<UI::IShopMenuController>().FromInstance(shop);
    container.Bind<UI::IBrovanUISystem>().FromInstance(ui);
    Managers::ManagerServiceEventListener listener(container);
    Tamsel::Managers::Testing::FixedManagerStaticModels rows;
    rows.Add("RAVEN", "Profits", 0.5f);
    Tamsel::Managers::ManagersService service;
    service.InjectDependencies(rows, nullptr, &listener);
    service.Initialize();

    // The listener calls the shop's TryRefresh even while it is hidden; it is the shop that does
    // nothing then.
    service.HireManager("RAVEN");
    EXPECT_EQ(shop.refreshes, 0) << "the shop is not shown";
    EXPECT_EQ(ui.welcomeRefreshes, 1);
    shop.Show(UI::eFocusTarget::FAMILY);
    // The fire and the first hire count one each: 2 for the shop, 1 + 2 = 3 for the welcome menu.
    service.FireManager("RAVEN");
    service.HireManager("RAVEN");
    service.HireManager("RAVEN");
    EXPECT_EQ(shop.refreshes, 2) << "a second hire of a held manager tells nobody";
    EXPECT_EQ(ui.welcomeRefreshes, 3);
    // The refreshes did not open the shop again: the single entry is the Show call above.
    EXPECT_EQ(shop.shown, (std::vector<UI::eFocusTarget>{UI::eFocusTarget::FAMILY}));

    Platform::DI::DiContainer bare;
    Managers::ManagerServiceEventListener alone(bare);
    alone.OnManagerHired(); // no menus bound: nothing to refresh
}

} // namespace
