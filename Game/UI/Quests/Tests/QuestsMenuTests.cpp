// The quests menu from its layout, tapped by name, over the game's quests against the local game server: the
// cards of the active group, a claim that takes its card away, a refused claim with the adapter's error popup,
// and the no-quests text.
#include "Game/Quests/Tests/QuestsGameFixture.h"
#include "Game/UI/Popups/GenericPopupController.h"
#include "Game/UI/Quests/QuestsMenuController.h"
#include "Game/UI/Quests/QuestsMenuInstaller.h"
#include "Game/UI/Tests/FeatureMenuStage.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Localization::Localization;
using Tamsel::Brovan::QuestsTesting::Screens;
using Strings = std::vector<std::string>;

// Path of the list in the scene. A card sits under its own "content/" and is named after its quest
// id, as in List + "content/Q_MONEY/claimButton".
const std::string List = "Canvas/UI/Menus/QuestsMenu/content/questsList/";

// The quests' services are bound above the scene; their error popup is the scene's real one.
struct ScenePopup : IGenericPopupController {
    void ShowMenu(const std::string& title, const std::string& message, const std::string& confirm,
                  std::function<void()> onConfirm, bool showCloseButton, bool showIcon,
                  const std::string& iconSprite) override {
        // Null until SetUp has built the scene; a popup asked for before then is dropped.
        if (shown)
            shown->ShowMenu(title, message, confirm, std::move(onConfirm), showCloseButton, showIcon, iconSprite);
    }
    IGenericPopupController* shown = nullptr;
};

class QuestsMenuTest : public Tamsel::Brovan::QuestsTesting::QuestsGameFixture {
protected:
    void SetUp() override {
        QuestsGameFixture::SetUp();
        // A fatal assertion leaves only the function it is in, so the base's failure has to be
        // checked before its context is used.
        if (HasFatalFailure()) return;
        // The scene's own container goes before the world does.
        scene = context->calls->container.CreateSubContainer();
        stage = std::make_unique<Testing::FeatureMenuStage>(
            context->calls->world, *scene, Strings{"Brovan/UI/Popups/GenericPopup", "Brovan/UI/QuestsMenu"},
            Strings{"QuestsMenuInstaller"}, RegisterQuestsMenuComponents);
        // Set after the stage has loaded the popup's layout, since the controller comes from the
        // scene's container.
        popup.shown = scene->TryResolve<GenericPopupController>();
    }
    void TearDown() override {
        // The stage was built on the scene's container, so it is released first.
        stage.reset();
        scene.reset();
    }
    // The quests' services get the forwarding popup, as the scene's real one does not exist when
    // they are bound.
    void BindPopups(Platform::DI::DiContainer& c) override { c.Bind<IGenericPopupController>().FromInstance(popup); }

    void Open() {
        scene->Resolve<IQuestsMenuController>().Show();
        stage->Play();
        // Being fatal only inside this helper, a failure here does not stop the test that called
        // it.
        ASSERT_EQ(stage->Stack(), Strings{"QuestsMenu"});
    }
    // The quest ids in the order the cards are shown.
    Strings Cards() {
        Strings shown;
        for (const QuestInfoWidget* card : scene->Resolve<QuestsMenu>().questsList->Cards())
            shown.push_back(card->QuestId());
        return shown;
    }
    // Taps the card's claim and plays the claim through: the loading popup shown, the server's answer, its hide,
    // the reward's landing.
    void Claim(const std::string& quest) {
        stage->Tap(List + "content/" + quest + "/claimButton");
        // An adapter that took the claim has asked for the loading popup by now; an ignored tap
        // would leave this empty.
        ASSERT_TRUE(screens.shown) << quest << " is not claimed";
        Screens::Run(screens.shown);
        // The claim waits on the server, so the calls are run until the adapter asks for the
        // loading popup to hide. The callback is then run by hand, as the screens here do not call
        // it themselves.
        ASSERT_TRUE(context->calls->RunUntil([this] { return static_cast<bool>(screens.hidden); }));
        Screens::Run(screens.hidden);
        Screens::Run(screens.landing);
        // Lets the stage settle, so that checks after a claim see the refreshed list or the error
        // popup.
        stage->Play();
    }

    ScenePopup popup;
    std::unique_ptr<Platform::DI::DiContainer> scene;
    std::unique_ptr<Testing::FeatureMenuStage> stage;
};

// Covers the list's whole course: two completed quests, one left after the first claim, then the
// following group without the menu being reopened.
TEST_F(QuestsMenuTest, AClaimTakesItsCardAwayAndTheNextGroupComesWhenTheLastIsClaimed) {
    Open();
    stage->ExpectDump("Game/UI/Quests/Tests/QuestsMenuDump.txt");
    EXPECT_EQ(Cards(), (Strings{"Q_MONEY", "Q_GEMS"}));
    EXPECT_FALSE(stage->Shown(List + "noQuestsLabel"));
    // The goal is 1, and a completed quest shows its goal on both sides.
    EXPECT_EQ(stage->Text(List + "content/Q_MONEY/progressLabel"), "1/1");
    EXPECT_EQ(stage->Text(List + "content/Q_MONEY/rewardLabel"), "+500");
    Claim("Q_MONEY");
    EXPECT_EQ(Cards(), Strings{"Q_GEMS"});
    Claim("Q_GEMS");
    // The refresh after the last claim asks for the active group again, and by then it is the next
    // one.
    EXPECT_EQ(Cards(), (Strings{"Q_MIXED", "Q_SERVER"})) << "the next group, shown at once";
}

TEST_F(QuestsMenuTest, ARefusedClaimShowsTheErrorPopupAndTheQuestStaysClaimable) {
    Open();
    // The fault is set after opening, so only the claim meets it. Nothing removes it before the
    // second claim, which is expected to succeed: it has to be spent by one request.
    ASSERT_TRUE(server->Fault({{"route", "/Quests/Claim"}, {"mode", "json"}, {"result", 2}, {"errorCode", 11}}));
    Claim("Q_MONEY");
    EXPECT_EQ(stage->Stack(), (Strings{"QuestsMenu", "GenericPopup"}));
    EXPECT_EQ(stage->Text("Canvas/UI/Menus/GenericPopup/content/titleLabel"),
              Localization::GetText("UI_CLAIM_QUEST_ERROR_TITLE", "UI"));
    // The refused quest keeps its place as well as its card, since the list is rebuilt in the
    // group's order.
    EXPECT_EQ(Cards(), (Strings{"Q_MONEY", "Q_GEMS"}));
    stage->Tap("Canvas/UI/Menus/GenericPopup/content/confirmButton");
    stage->Play();
    // Confirming closes the popup alone, and the menu beneath stays open for another try.
    EXPECT_EQ(stage->Stack(), Strings{"QuestsMenu"});

    Claim("Q_MONEY");
    EXPECT_EQ(Cards(), Strings{"Q_GEMS"}) << "claimable again, and claimed";
}

TEST_F(QuestsMenuTest, WithoutAnActiveGroupTheNoQuestsTextShows) {
    // Done before the menu opens, so its first refresh already finds no group.
    System().Initialize(Strings{"G1"});
    ASSERT_EQ(System().ActiveQuestGroup(), nullptr);
    Open();
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(stage->Shown(List + "noQuestsLabel"));
    EXPECT_EQ(stage->Text(List + "noQuestsLabel"), Localization::GetText("UI_QUESTS_NONE", "UI"));
}

} // namespace
