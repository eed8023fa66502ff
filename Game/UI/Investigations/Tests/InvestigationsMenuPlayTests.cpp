// The investigations menu played in the composed game (fixed frame time and seed): opened as the HUD's button
// opens it, its tabs tapped by name, its groups and squares read off the canvas, and the research followed live.

#include "Game/Audio/DefaultSoundService.h"
#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Game/UI/Investigations/InvestigationsMenu.h"
#include "Game/UI/LocalInvestigationMenu.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationStaticModel.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Brovan::Investigation::eInvestigationType;
using Game::Testing::PlayTest;
using Platform::UI::UITree;
using Strings = std::vector<std::string>;

constexpr const char* MENU = "Canvas/UI/Menus/InvestigationsMenu";
const std::string TABS = std::string(MENU) + "/content/tabs/bar/";
const std::string GROUPS = std::string(MENU) + "/content/groups/viewport/container";

struct RecordingSounds : Audio::DefaultSoundService {
    void PlaySound(const std::string& name) override { played.push_back(name); }
    Strings played;
};

// Rows of the test's own: id, type and subtype.
struct Rows : Brovan::Investigation::IInvestigationStaticModelService {
    struct Row {
        std::string id;
        eInvestigationType type;
        std::string subtype;
    };
    std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> GetStaticModels()
        const override {
        std::vector<std::shared_ptr<const Brovan::Investigation::InvestigationStaticModel>> made;
        for (const Row& row : rows) {
            auto model = std::make_shared<Brovan::Investigation::InvestigationStaticModel>();
            model->id = row.id;
            model->type = row.type;
            model->subtype = row.subtype;
            model->unlockCost = 100;
            model->unlockTime = 30;
            model->statisticId = "CUSTOMER_TIMEWAIT";
            model->statisticValue = 0.1f;
            made.push_back(model);
        }
        return made;
    }
    std::vector<Row> rows;
};

class InvestigationsMenuPlay : public ::testing::Test {
protected:
    // A new player's firm; with rows of the test's own when given.
    void Start(Rows* rows = nullptr) {
        play = std::make_unique<PlayTest>(PlayTest::Options{
            .seed = 3, .bind = [this, rows](Platform::DI::DiContainer& project) {
                project.Bind<Core::Audio::ISoundService>().FromInstance(sounds);
                if (rows) project.Bind<Brovan::Investigation::IInvestigationStaticModelService>().FromInstance(*rows);
            }});
        ASSERT_TRUE(play->Start()) << play->error();
        ASSERT_TRUE(play->RunUntilInGame());
        game = play->game();
        ASSERT_NE(game, nullptr);
    }
    // As the HUD's investigations button opens it.
    void Open(eInvestigationType type) {
        auto& menu = game->Resolve<IInvestigationsMenuController>();
        menu.SelectInstantly(type);
        menu.Show();
        play->Run(PlayTest::Frames(0.5));
        ASSERT_TRUE(UITree::IsShown(play->world(), MENU));
    }
    Platform::Engine::SceneObject& Object(const std::string& path) {
        Platform::Engine::SceneObject* found = UITree::Find(play->world(), path, true);
        if (!found) throw std::runtime_error("nothing at " + path);
        return *found;
    }
    // The groups shown, each as "name title: squares...".
    Strings Shown() {
        Strings shown;
        for (const auto& group : Object(GROUPS).children()) {
            if (!group->activeSelf()) continue;
            std::string line =
                group->name() + " " + UITree::TextOf(play->world(), GROUPS + "/" + group->name() + "/title") + ":";
            for (const auto& square : group->transform().Find("squares")->gameObject().children())
                if (square->activeSelf()) line += " " + square->name();
            shown.push_back(line);
        }
        return shown;
    }
    Brovan::Investigation::InvestigationController& Investigation(const std::string& id) {
        return *game->Resolve<Brovan::Investigation::IInvestigationSystem>().Find(id);
    }
    Strings TriggersOf(const std::string& squarePath) {
        Strings triggers;
        for (const std::string& call : Object(squarePath).GetComponent<Platform::Engine::Animator>()->recordedCalls())
            if (call.rfind("SetTrigger", 0) == 0) triggers.push_back(call);
        return triggers;
    }

    RecordingSounds sounds;
    std::unique_ptr<PlayTest> play;
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(InvestigationsMenuPlay, TheHudsButtonOpensItOnTheFirstTabAndItsCloseButtonBringsTheHudBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto& ui = game->Resolve<BrovanUISystem>();
    ASSERT_TRUE(play->RunUntil([&] { return ui.MainMenu() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
    game->Resolve<IInvestigationsMenuController>().SelectInstantly(eInvestigationType::EMPLOYEE);
    ASSERT_EQ(UITree::Tap(play->world(), "Canvas/UI/MainMenu/investigationsButton"), UITree::TapResult::Tapped);
    play->Run(PlayTest::Frames(0.5));
    ASSERT_TRUE(UITree::IsShown(play->world(), MENU));
    EXPECT_FALSE(ui.MainMenu()->IsVisible()) << "the HUD hides behind the menu";
    auto* firm = Object(TABS + "Tab_BROVANFIRM").GetComponent<InvestigationTabButton>();
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->IsSelected());
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_1 Investigation_STATS_4"}));

    UITree::Tap(play->world(), std::string(MENU) + "/content/closeButton");
    ASSERT_TRUE(
        play->RunUntil([&] { return ui.IsMenuStackEmpty() && ui.MainMenu()->IsVisible(); }, PlayTest::Frames(2)));
}

TEST_F(InvestigationsMenuPlay, GroupsFollowEachSubtypesFirstInvestigationAndLeaveOutThoseWithout) {
    Rows rows;
    rows.rows = {{"F1", eInvestigationType::BROVANFIRM, "DELIVERY"},
                 {"F2", eInvestigationType::BROVANFIRM, ""},
                 {"E1", eInvestigationType::ECONOMY, ""},
                 {"F3", eInvestigationType::BROVANFIRM, "STATS"},
                 {"F4", eInvestigationType::BROVANFIRM, "DELIVERY"},
                 {"E2", eInvestigationType::ECONOMY, ""},
                 {"M1", eInvestigationType::EMPLOYEE, "stats"}};
    ASSERT_NO_FATAL_FAILURE(Start(&rows));
    struct Case {
        eInvestigationType type;
        Strings groups;
    };
    const Case cases[] = {
        {eInvestigationType::BROVANFIRM,
         {"Group_DELIVERY Delivery: Investigation_F1 Investigation_F4", "Group_STATS Statistics: Investigation_F3"}},
        // Every investigation of the type lacks a subtype: the tab is empty.
        {eInvestigationType::ECONOMY, {}},
        // The title's key takes the subtype in upper case.
        {eInvestigationType::EMPLOYEE, {"Group_stats Statistics: Investigation_M1"}},
    };
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        game->Resolve<IInvestigationsMenuController>().SelectInstantly(c.type);
        EXPECT_EQ(Shown(), c.groups);
    }
}

TEST_F(InvestigationsMenuPlay, TheTabsAreTheTypesAndASecondSwitchDuringTheFadeShowsOnlyItsOwnGroups) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_BROVANFIRM/nameLabel"), "Firm");
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_ECONOMY/nameLabel"), "Economy");
    EXPECT_EQ(UITree::TextOf(play->world(), TABS + "Tab_EMPLOYEE/nameLabel"), "Staff");
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_1 Investigation_STATS_4"}));
    EXPECT_EQ(UITree::TextOf(play->world(), GROUPS + "/Group_STATS/squares/Investigation_STATS_1/nameLabel"),
              "Waiting room study");
    // A square's tap opens its investigation's card.
    ASSERT_EQ(UITree::Tap(play->world(), GROUPS + "/Group_STATS/squares/Investigation_STATS_4"),
              UITree::TapResult::Tapped);
    auto& card = dynamic_cast<DefaultInvestigationPopupController&>(game->Resolve<IInvestigationPopupController>());
    EXPECT_EQ(card.investigationId, "STATS_4");
    EXPECT_TRUE(card.IsVisible());

    ASSERT_EQ(UITree::Tap(play->world(), TABS + "Tab_ECONOMY"), UITree::TapResult::Tapped);
    // The tab's own switch (0.2 s) is over, the groups' fade (0.2 s out, 0.2 s in) is not.
    play->Run(PlayTest::Frames(0.25));
    ASSERT_EQ(UITree::Tap(play->world(), TABS + "Tab_EMPLOYEE"), UITree::TapResult::Tapped);
    play->Run(PlayTest::Frames(0.1));
    EXPECT_LT(Object(GROUPS).GetComponent<Platform::UI::CanvasGroup>()->alpha, 1.0f) << "fading out again";
    play->Run(PlayTest::Frames(0.5));
    EXPECT_EQ(Shown(), (Strings{"Group_STATS Statistics: Investigation_STATS_3",
                                "Group_DELIVERY Delivery: Investigation_DELIVERY_CONTROL"}));
    EXPECT_FLOAT_EQ(Object(GROUPS).GetComponent<Platform::UI::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(InvestigationsMenuPlay, ItFollowsTheResearchWhileItShows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Open(eInvestigationType::BROVANFIRM));
    const std::string square = GROUPS + "/Group_STATS/squares/Investigation_STATS_1";
    const std::string alert = TABS + "Tab_BROVANFIRM/alert";
    ASSERT_TRUE(UITree::IsShown(play->world(), alert)) << "STATS_1 can be researched";
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/available"));

    // A start: the square shows its research, and with the one investigator busy nothing can be started.
    game->Resolve<Investigation::UIInvestigationAdapter>().StartInvestigation(Investigation("STATS_1"));
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/inProgress"));
    EXPECT_FALSE(UITree::IsShown(play->world(), square + "/available"));
    EXPECT_FALSE(UITree::IsShown(play->world(), alert));
    play->Run(PlayTest::Frames(30));
    EXPECT_NEAR(*UITree::ValueOf(play->world(), square + "/inProgress/bar"), 0.5f, 0.05f) << "half of 60 s";

    // A finish in the shown tab: the sound, the square's unlock, the unlocked look.
    ASSERT_TRUE(play->RunUntil([&] { return Investigation("STATS_1").Model().IsUnlocked; }, PlayTest::Frames(31)));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 1);
    EXPECT_EQ(TriggersOf(square), (Strings{"SetTrigger Unlock"}));
    EXPECT_TRUE(UITree::IsShown(play->world(), square + "/unlocked"));

    // A finish in another tab: the sound alone.
    game->Resolve<IInvestigationsMenuController>().SelectInstantly(eInvestigationType::ECONOMY);
    // The pooled square may be the one that played before: only what it hears from now counts.
    Object(GROUPS + "/Group_STATS/squares/Investigation_STATS_2")
        .GetComponent<Platform::Engine::Animator>()
        ->ClearRecordedCalls();
    Investigation("STATS_4").FinishInvestigation();
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 2);
    EXPECT_TRUE(TriggersOf(GROUPS + "/Group_STATS/squares/Investigation_STATS_2").empty());

    // Closed, it hears nothing.
    UITree::Tap(play->world(), std::string(MENU) + "/content/closeButton");
    play->Run(PlayTest::Frames(0.5));
    ASSERT_FALSE(UITree::IsShown(play->world(), MENU));
    Investigation("STATS_2").FinishInvestigation();
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "ui_investigation_unlock"), 2);
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
