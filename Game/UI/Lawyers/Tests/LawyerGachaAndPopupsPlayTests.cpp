// The spin's result menu and the lawyer popups played on the demo firm as the runner composes it, against the
// local game server: a real spin opens the menu, its buttons and the popups over it are tapped by name, what they
// show is read off the canvas.

#include "Core/Game/Utils/IColorLibrary.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Lawyers/LawyerDraftMenuController.h"
#include "Game/UI/Lawyers/LawyerGachaMenu.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::Localization::Localization;
using Platform::UI::UITree;
using Rarity = Brovan::LawyerAttributes::eRarity;

// Scene paths of the menus; At joins one of them with a path below it.
constexpr const char* GACHA = "Canvas/UI/Menus/LawyerGachaMenu";
constexpr const char* CHOICE = "Canvas/UI/Menus/BinaryChoicePopup";
constexpr const char* GENERIC = "Canvas/UI/Menus/GenericPopup";
constexpr const char* INFO = "Canvas/UI/Menus/LawyerInfoPopup";
constexpr const char* ATTRIBUTE = "Canvas/UI/Menus/AttributeDetailPopup";
constexpr const char* STAFF = "Canvas/UI/Menus/LawyerDraftMenu/content/staffSubMenu";

// Every test starts its own game with the same seed, so lawyers spun or hired in one test are not
// there in the next.
class LawyerMenusPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        game = play.game();
        ASSERT_NE(game, nullptr);
    }

    std::string At(const char* root, const std::string& path) { return std::string(root) + "/" + path; }
    // Runs the game on after the tap, so the caller sees its effect; an animation still going is
    // waited for with Settled or Gone.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(play.world(), path).ToString();
        play.Run(60);
        return outcome;
    }
    std::string Text(const std::string& path) { return UITree::TextOf(play.world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(play.world(), path); }
    // Visible and at rest. A menu still opening does not count, so a tap that follows does not
    // land in the middle of a transition.
    bool Settled(const char* path) {
        auto* menu = UITree::Find(play.world(), path, true)->GetComponent<Core::UI::Menu>();
        return menu && menu->IsVisible() && !menu->IsTransitioning();
    }
    // Not the opposite of Settled: a menu that is fading in or out is neither, and waiting for
    // Gone means its closing has finished.
    bool Gone(const char* path) {
        auto* menu = UITree::Find(play.world(), path, true)->GetComponent<Core::UI::Menu>();
        return menu && !menu->IsVisible() && !menu->IsTransitioning();
    }
    LawyerGachaMenu& Gacha() { return *UITree::Find(play.world(), GACHA, true)->GetComponent<LawyerGachaMenu>(); }
    Lawyers::LawyersSystem& Lawyers() { return game->Resolve<Lawyers::LawyersSystem>(); }
    Platform::Engine::Color32 ColorOf(const std::string& path) {
        return UITree::Find(play.world(), path, true)->GetComponent<Platform::UI::Image>()->color;
    }
    // Turned into the same colour type as the image's own, so that the two can be compared
    // directly.
    Platform::Engine::Color32 Key(const std::string& key) {
        return Platform::Engine::ToColor32(game->Resolve<Core::Game::Utils::IColorLibrary>().GetAssociatedColor(key));
    }
    // An epic spin bought with the demo's 50 gems; its lawyer's menu opens once the loading popup has hidden.
    Lawyers::LawyerController* Spin() {
        auto& spins = game->Resolve<Gacha::UIGachaSpinAdapter>();
        spins.PurchaseSpin(*spins.GetSpinStaticModel("SPIN_EPIC"));
        // The spin goes through the server, so this waits for the menu instead of running a fixed
        // time. Null when it never settles, which the tests check first.
        if (!play.WaitUntil([&] { return Settled(GACHA); })) return nullptr;
        return Gacha().Lawyer();
    }
    bool Hired(std::int32_t id) { return Lawyers().HiredLawyers().count(id) > 0; }

    PlayTest play{PlayTest::Options{.seed = 3}};
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(LawyerMenusPlay, ASpinShowsItsLawyerInItsRaritysArtAndDecliningThenCancellingChangesNothing) {
    // Compared as the interface pointer, since the cast to a base may shift the address of the
    // same object.
    EXPECT_EQ(&game->Resolve<Gacha::ILawyerGachaMenuController>(),
              static_cast<Gacha::ILawyerGachaMenuController*>(&game->Resolve<LawyerGachaMenuController>()))
        << "the menu stands for the spins' stand-in";
    Lawyers::LawyerController* lawyer = Spin();
    ASSERT_NE(lawyer, nullptr);
    // Noted now, so the later checks can look the lawyer up by id and need not go through the
    // pointer.
    const std::int32_t id = lawyer->Id();
    EXPECT_EQ(Text(At(GACHA, "content/titleLabel")), "An epic lawyer!");
    // Icon, background, line and pattern must all follow the rarity of the lawyer spun, here an
    // epic one.
    EXPECT_EQ(UITree::SpriteOf(play.world(), At(GACHA, "content/titleIcon")), "icon_gacha_epic");
    EXPECT_EQ(UITree::SpriteOf(play.world(), At(GACHA, "content")), "bg_gacha_epic");
    EXPECT_EQ(ColorOf(At(GACHA, "content/titleLine")), Key("spin_bg_epic"));
    EXPECT_EQ(ColorOf(At(GACHA, "content/pattern")), Key("pattern_epic"));
    EXPECT_EQ(Text(At(GACHA, "content/declineButton/tokensAmountLabel")), "x10");
    EXPECT_EQ(Text(At(GACHA, "content/lawyerInfoWidget/nameLabel")), lawyer->GetName());

    EXPECT_EQ(Tap(At(GACHA, "content/declineButton")), "tapped declineButton");
    ASSERT_TRUE(play.RunUntil([&] { return Settled(CHOICE); }, PlayTest::Frames(2)));
    // The question names the same amount as the "x10" on the decline button.
    EXPECT_EQ(Text(At(CHOICE, "content/messageLabel")), "This lawyer leaves the firm for 10 lawyer tokens.");
    EXPECT_EQ(Tap(At(CHOICE, "content/rejectButton")), "tapped rejectButton");
    ASSERT_TRUE(play.RunUntil([&] { return Gone(CHOICE); }, PlayTest::Frames(2)));
    EXPECT_TRUE(Settled(GACHA));
    // A cancelled decline must leave three things as they were: the open menu, the hired lawyer
    // and the lawyer the menu shows.
    EXPECT_TRUE(Hired(id));
    EXPECT_EQ(Gacha().LawyerId(), id);

    // Kept: the menu closes, the lawyer stays.
    EXPECT_EQ(Tap(At(GACHA, "content/hireButton")), "tapped hireButton");
    ASSERT_TRUE(play.RunUntil([&] { return Gone(GACHA); }, PlayTest::Frames(2)));
    EXPECT_TRUE(Hired(id));
}

TEST_F(LawyerMenusPlay, AConfirmedDeclineExchangesTheLawyerAndARefusedOneKeepsTheMenuOpenTillASuccess) {
    Lawyers::LawyerController* lawyer = Spin();
    ASSERT_NE(lawyer, nullptr);
    const std::int32_t id = lawyer->Id();
    // The assertion inside ends the lambda alone, not the test; the waits after each call catch a
    // decline that did not get through.
    auto decline = [&] {
        EXPECT_EQ(Tap(At(GACHA, "content/declineButton")), "tapped declineButton");
        ASSERT_TRUE(play.RunUntil([&] { return Settled(CHOICE); }, PlayTest::Frames(2)));
        EXPECT_EQ(Tap(At(CHOICE, "content/confirmButton")), "tapped confirmButton");
    };
    play.server().TakeLog();
    // Set before the decline, so that the exchange is answered with an error.
    ASSERT_TRUE(
        play.server().Fault({{"route", "Teacher/Exchange"}, {"mode", "json"}, {"result", 2}, {"errorCode", 613}}));
    decline();
    ASSERT_TRUE(play.WaitUntil([&] { return Settled(GENERIC); }));
    // The expected texts are looked up by key, so the check does not depend on the wording or the
    // language.
    EXPECT_EQ(Text(At(GENERIC, "content/titleLabel")), Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI"));
    EXPECT_EQ(Text(At(GENERIC, "content/messageLabel")), Localization::GetText("UI_CONNECTION_ERROR", "UI"));
    EXPECT_TRUE(Gacha().IsVisible()) << "the player may keep the lawyer or try again";
    // The lawyer may go only once the exchange has succeeded; after the error it is still hired.
    EXPECT_TRUE(Hired(id));
    EXPECT_EQ(Tap(At(GENERIC, "content/confirmButton")), "tapped confirmButton");
    ASSERT_TRUE(play.RunUntil([&] { return Gone(GENERIC); }, PlayTest::Frames(2)));

    // Clears the fault, so that the same decline now succeeds.
    play.server().Reset();
    decline();
    // Waits for both results, since the menu closing and the lawyer leaving need not happen at the
    // same moment.
    ASSERT_TRUE(play.WaitUntil([&] { return Gone(GACHA) && !Hired(id); }));
    play.Run(30);
    // The header shows the 10 tokens of the epic lawyer, paid once although the decline was
    // confirmed twice.
    EXPECT_EQ(Text("Canvas/UI/TopBar/Header/tokensTab/label"), "10") << "the header shows the tokens";
}

TEST_F(LawyerMenusPlay, TheTokensForFiringFollowTheRarityAndARarityWithoutTokensReadsX0) {
    // Made and added directly, without a spin, because the test sets the rarity itself.
    Lawyers::LawyerController* lawyer = Lawyers().CreateLawyerForDraft("SPIN_COMMON");
    ASSERT_NE(lawyer, nullptr);
    ASSERT_TRUE(Lawyers().AddLawyer(*lawyer));
    struct Case {
        Rarity rarity;
        const char* tokens;
        const char* title;
    };
    // The amounts step from 1 over 3 to 10; the last case is a rarity that has no tokens of its
    // own, which must read x0 and not keep the x10 before it.
    for (const Case& c : {Case{Rarity::COMMON, "x1", "A common lawyer!"}, Case{Rarity::RARE, "x3", "A rare lawyer!"},
                          Case{Rarity::EPIC, "x10", "An epic lawyer!"}, Case{Rarity::TOKENS, "x0", nullptr}}) {
        // Written straight into the lawyer's data; SetData then has to read it afresh on each
        // pass.
        lawyer->Lawyer()->rarity = static_cast<int>(c.rarity);
        Gacha().SetData(*lawyer);
        EXPECT_EQ(Text(At(GACHA, "content/declineButton/tokensAmountLabel")), c.tokens) << c.tokens;
        // The last case gives no title, so its title is left unchecked.
        if (c.title) {
            EXPECT_EQ(Text(At(GACHA, "content/titleLabel")), c.title);
        }
    }
}

TEST_F(LawyerMenusPlay, AStaffCardsInfoButtonShowsTheLawyerWithNoActionAndClosesWhenTheLawyerIsFired) {
    auto& draft = game->Resolve<LawyerDraftMenuController>();
    // The typed null says that no office's menu opened the draft.
    draft.Show(static_cast<ILawyerDraftOfficeMenu*>(nullptr));
    play.Run(60);
    EXPECT_EQ(Tap("Canvas/UI/Menus/LawyerDraftMenu/content/tabs/staffTab"), "tapped staffTab");
    // A lawyer without an office, whose card offers to fire it.
    Lawyers::LawyerController* spare = Lawyers().CreateLawyerForDraft("SPIN_COMMON");
    ASSERT_NE(spare, nullptr);
    ASSERT_TRUE(Lawyers().AddLawyer(*spare));
    // The lawyer was added while the tab was open, so the refresh makes sure its card is there
    // before it is read.
    draft.RefreshWidgetsAndUpdateParentMenuData();
    const std::string card = At(STAFF, "gridUnassigned/UnassignedLawyerWidget_0");
    ASSERT_EQ(Text(card + "/nameLabel"), spare->GetName());

    EXPECT_EQ(Tap(card + "/infoButton"), "tapped infoButton");
    ASSERT_TRUE(play.RunUntil([&] { return Settled(INFO); }, PlayTest::Frames(2)));
    EXPECT_EQ(Text(At(INFO, "content/lawyerDetailInfoWidget/nameLabel")), spare->GetName());
    // An empty option text makes LawyerInfoPopup::SetData hide the zone.
    EXPECT_FALSE(Shown(At(INFO, "content/optionZone"))) << "the staff's info popup carries no action";
    const auto& adapter = game->Resolve<Lawyers::UILawyerAdapter>();
    EXPECT_EQ(Text(At(INFO, "content/lawyerDetailInfoWidget/attributes/attributeRow_0/valueLabel")),
              adapter.Attributes().GetAttributeValueFormatted(adapter.GetListOfAttributes(*spare, true).at(0)))
        << "the salary's row first";
    EXPECT_FALSE(Shown(At(INFO, "content/lawyerDetailInfoWidget/attributes/attributeRow_0/compareLabel")));

    // An attribute row's info button: the attribute's own popup over the card.
    const auto rows = adapter.GetListOfAttributes(*spare, true);
    ASSERT_GE(rows.size(), 2u) << "a lawyer has an attribute beside its salary";
    EXPECT_EQ(Tap(At(INFO, "content/lawyerDetailInfoWidget/attributes/attributeRow_1/infoButton")),
              "tapped infoButton");
    ASSERT_TRUE(play.RunUntil([&] { return Settled(ATTRIBUTE); }, PlayTest::Frames(2)));
    EXPECT_EQ(Text(At(ATTRIBUTE, "content/title")), Localization::GetText(rows[1].title, "ATTRIBUTES"));
    // The description's key is the title's key with "_DESC" added, looked up in the same table.
    EXPECT_EQ(Text(At(ATTRIBUTE, "content/description")), Localization::GetText(rows[1].title + "_DESC", "ATTRIBUTES"));
    EXPECT_EQ(Tap(At(ATTRIBUTE, "content/closeButton")), "tapped closeButton");
    ASSERT_TRUE(play.RunUntil([&] { return Gone(ATTRIBUTE); }, PlayTest::Frames(2)));

    // Fired under the open popup: the popup goes with it.
    Lawyers().FireLawyer(*spare);
    // Nothing is tapped here, so the firing itself must close the popup.
    ASSERT_TRUE(play.RunUntil([&] { return Gone(INFO); }, PlayTest::Frames(2)));
}

TEST_F(LawyerMenusPlay, TheInfoPopupsActionShowsItsTextAndDoesNothingWithoutAListener) {
    struct Listener : ILawyerInfoPopupListener {
        void OnOptionClicked(Lawyers::LawyerController& lawyer) override { clicked = lawyer.Id(); }
        // Stands for "no click yet" and is set back before each pass.
        std::int32_t clicked = -1;
    } listener;
    Lawyers::LawyerController* lawyer = Lawyers().CreateLawyerForDraft("SPIN_COMMON");
    ASSERT_NE(lawyer, nullptr);
    // Needed for the click to arrive: the popup looks its lawyer up among the hired ones and drops
    // the click when it finds none.
    ASSERT_TRUE(Lawyers().AddLawyer(*lawyer));
    auto& popup = game->Resolve<LawyerInfoPopupController>();
    for (ILawyerInfoPopupListener* given :
         {static_cast<ILawyerInfoPopupListener*>(&listener), static_cast<ILawyerInfoPopupListener*>(nullptr)}) {
        listener.clicked = -1;
        popup.ShowMenu(*lawyer, "Assign", given, false, nullptr);
        ASSERT_TRUE(play.RunUntil([&] { return Settled(INFO); }, PlayTest::Frames(2)));
        EXPECT_EQ(Text(At(INFO, "content/optionZone/buttonOption/buttonText")), "Assign");
        // The button shows and takes the tap in both passes; what differs is whether someone is
        // told.
        EXPECT_EQ(Tap(At(INFO, "content/optionZone/buttonOption")), "tapped buttonOption");
        EXPECT_EQ(listener.clicked, given ? lawyer->Id() : -1);
        // Closed fully between the passes, so the second wait for Settled cannot be met by the
        // first popup still standing.
        popup.TryHide();
        ASSERT_TRUE(play.RunUntil([&] { return Gone(INFO); }, PlayTest::Frames(2)));
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
