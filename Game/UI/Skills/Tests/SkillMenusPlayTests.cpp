// The skill menus played on the demo firm as the runner composes it (fixed frame time and seed), with two of the
// five skills set for the player on the local server: the menus opened from their buttons, tapped by name, what
// they show read off the canvas.

#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/User/UserModel.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/Skills/SkillMenus.h"
#include "Game/UI/Skills/SkillMenusControllers.h"
#include "Game/UI/Skills/SkillsMenus.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::UI::UITree;
using Strings = std::vector<std::string>;

constexpr const char* ACTIVATE = "Canvas/UI/Menus/ActivateSkillsMenu";
constexpr const char* INVENTORY = "Canvas/UI/Menus/InventorySkillsMenu";
// The slashes at both ends let it stand between a menu's path and a card's name, as in
// ".../ActivateSkillsMenu/content/skillsList/viewport/container/Skill_SK_RARE_DRAFT".
constexpr const char* CARDS = "/content/skillsList/viewport/container/";
constexpr const char* DRAFT = "Canvas/UI/Menus/LawyerDraftMenu";

// One game for the suite: a player who has the draft's and the vault's skills, signed in again after the server
// was told. The tests leave it with no menu open; the one that activates a skill comes last.
class SkillMenusPlay : public ::testing::Test {
protected:
    // Runs once for the suite, in two games. The first creates the player and ends with its block;
    // the server is then told which skills the player holds; the second signs in on the same
    // folder and server and gets them. An early return leaves play null, which SetUp reports for
    // each test.
    static void SetUpTestSuite() {
        folder = std::make_unique<Platform::Testing::TemporaryFolder>("brovan_skill_menus_play");
        // Declared outside the block because both outlive the first game: the shared pointer keeps
        // the server running, and the id names the player to it.
        std::shared_ptr<Core::Tests::LocalGameServer> server;
        std::string player;
        {
            PlayTest first({.seed = 3, .folder = folder->path()});
            if (!first.Start() || !first.RunUntilInGame()) return;
            server = first.sharedServer();
            player = first.project().Resolve<Core::User::UserModel>().id_user;
        }
        const nlohmann::json held = {{"SK_RARE_DRAFT", {{"level", 1}, {"tokens", 0}}},
                                     {"SK_NO_EXPENSES", {{"level", 1}, {"tokens", 0}}}};
        // A null answer means the server did not take the skills. Starting the second game would
        // then only make the tests fail further from the cause.
        if (server->Control({{"action", "skills"}, {"id_user", player}, {"skills", held}}).is_null()) return;
        play = std::make_unique<PlayTest>(PlayTest::Options{.seed = 3, .folder = folder->path(), .server = server});
        // A game that failed to start is dropped, so that a null play covers every kind of failed
        // setup.
        if (!play->Start() || !play->RunUntilInGame()) play.reset();
    }
    static void TearDownTestSuite() {
        // The game goes before the folder it was started on.
        play.reset();
        folder.reset();
    }

    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use game
        // without checking it.
        ASSERT_NE(play, nullptr) << "the game with the player's skills did not start";
        game = play->game();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        // One press of back and one frame for each menu still open. The limit of five keeps a menu
        // that refuses to close from hanging the suite.
        for (int i = 0; i < 5 && !Ui().IsMenuStackEmpty(); ++i) {
            UITree::PressBack(play->world());
            play->Run(PlayTest::Frames(1));
        }
    }

    BrovanUISystem& Ui() { return game->Resolve<BrovanUISystem>(); }
    Brovan::Skills::SkillController& Skill(const std::string& id) {
        // Find returns null for an unknown id, so this is for ids that the game's data is known to
        // have.
        return *game->Resolve<Brovan::Skills::ISkillsSystem>().Find(id);
    }
    Brovan::Energy::IEnergySystem& Energy() { return game->Resolve<Brovan::Energy::IEnergySystem>(); }
    ActivateSkillsMenu& Activate() { return *game->Resolve<ActivateSkillsMenuController>().menu; }
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(play->world(), path).ToString();
        // The frame after the tap lets the game act on it before the caller looks at the canvas.
        // The outcome is text such as "tapped closeButton" or "not interactable activateButton".
        play->Run(PlayTest::Frames(1));
        return outcome;
    }
    std::string Text(const std::string& path) { return UITree::TextOf(play->world(), path); }
    bool Shown(const std::string& path) { return UITree::IsShown(play->world(), path); }
    static std::string Card(const char* menu, const std::string& id) {
        return std::string(menu) + CARDS + "Skill_" + id;
    }
    // The skills of the cards shown, in list order.
    template <class Menu>
    static Strings Listed(const Menu& menu) {
        // A card counts only while it is active in the hierarchy, so a menu that is closed lists
        // nothing, whatever cards it still holds.
        Strings ids;
        for (const auto& card : menu.Widgets())
            if (card && card->gameObject().activeInHierarchy() && card->Skill())
                ids.push_back(card->Skill()->Model().staticModel->id);
        return ids;
    }
    std::vector<std::int32_t> Candidates() {
        std::vector<std::int32_t> ids;
        for (const auto& candidate : game->Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates())
            ids.push_back(candidate->Candidate().Id());
        return ids;
    }

    // Static because the whole suite shares one game. State such as energy, cooldowns and the
    // draft's candidates therefore carries over from test to test.
    static inline std::unique_ptr<Platform::Testing::TemporaryFolder> folder;
    static inline std::unique_ptr<PlayTest> play;
    Platform::DI::DiContainer* game = nullptr;
};

TEST_F(SkillMenusPlay, TheHudsInventoryButtonListsTheObtainedSkillsFirstAndCountsThem) {
    // The interface resolves either way, so the cast is what tells the real controller from a
    // placeholder bound in its place.
    EXPECT_NE(dynamic_cast<InventorySkillsMenuController*>(&game->Resolve<ISkillsInventoryMenuController>()), nullptr)
        << "the inventory's own controller, not the placeholder";
    ASSERT_EQ(Tap("Canvas/UI/MainMenu/bottomContent/skillsInventoryButton"), "tapped skillsInventoryButton");
    play->Run(PlayTest::Frames(1));
    ASSERT_TRUE(Shown(INVENTORY));
    EXPECT_FALSE(Shown("Canvas/UI/MainMenu")) << "the HUD hides behind the inventory";
    // Two of six: the skills given to the player in SetUpTestSuite, out of those in the game's
    // data.
    EXPECT_EQ(Text(std::string(INVENTORY) + "/content/obtained/countLabel"), "2/6");
    // The two obtained skills lead and the four others follow. The inventory shows those as locked
    // cards instead of leaving them out.
    EXPECT_EQ(Listed(*game->Resolve<InventorySkillsMenuController>().menu),
              (Strings{"SK_RARE_DRAFT", "SK_NO_EXPENSES", "SK_FASTER_ARCHIVE", "SK_PARALEGAL_DOCUMENTS",
                       "SK_TRAFFIC_CLIENTS", "SK_ENTIRE_OFFICE"}));
    const std::string owned = Card(INVENTORY, "SK_RARE_DRAFT");
    EXPECT_TRUE(Shown(owned + "/available"));
    EXPECT_FALSE(Shown(owned + "/notAvailable"));
    EXPECT_EQ(Text(owned + "/available/nameLabel"), "Headhunter");
    EXPECT_EQ(Text(owned + "/available/levelLabel"), "1");
    // Pips 0 to 2 are shown and 3 and 4 are not, for a cost of three.
    for (int pip = 0; pip < 5; ++pip)
        EXPECT_EQ(Shown(owned + "/available/energyCost/energy_" + std::to_string(pip)), pip < 3) << pip;
    const std::string locked = Card(INVENTORY, "SK_TRAFFIC_CLIENTS");
    EXPECT_FALSE(Shown(locked + "/available"));
    EXPECT_TRUE(Shown(locked + "/notAvailable"));
    // Compared with the live energy, not a fixed number, because the amount changes as the game
    // runs.
    EXPECT_EQ(Text(std::string(INVENTORY) + "/content/energyBar/amountLabel"),
              std::to_string(Energy().GetEnergy()) + "/" + std::to_string(Energy().GetMaxCapacity()));

    // Opened again, the cards are rebuilt from the pool: the same six, none left over.
    Tap(std::string(INVENTORY) + "/content/closeButton");
    play->Run(PlayTest::Frames(1));
    EXPECT_TRUE(Ui().IsMenuStackEmpty());
    EXPECT_TRUE(Shown("Canvas/UI/MainMenu"));
    game->Resolve<ISkillsInventoryMenuController>().Show();
    play->Run(PlayTest::Frames(1));
    // Opening by the controller refreshes the list again. Old cards still listed would make this
    // twelve.
    EXPECT_EQ(Listed(*game->Resolve<InventorySkillsMenuController>().menu).size(), 6u);
    // This counts the container's children, idle cards included: the pool starts with POOL_SIZE,
    // two, and grows by four for the first listing. Six after the second listing means the cards
    // were reused.
    EXPECT_EQ(UITree::Find(play->world(), std::string(INVENTORY) + CARDS)->children().size(), 6u)
        << "two made at the start, four more as needed";
}

TEST_F(SkillMenusPlay, AMenusZoneTypeListsTheOwnedSkillsOfThatPlaceAndKeepsTheZoneItCameFrom) {
    auto& menus = game->Resolve<Skills::ISkillsMenus>();
    ASSERT_NE(dynamic_cast<SkillsMenus*>(&menus), nullptr) << "the menus on the canvas, not the stand-in";
    struct Case {
        std::string zoneType;
        std::string zoneId;
        Strings listed;
    };
    // The cases cover a room, a place without a zone id, a place whose skill the player does not
    // hold, and no place at all. The last still opens the menu, with an empty list.
    const std::vector<Case> cases = {
        {"MoneyVault", "MONEY_VAULT_01", {"SK_NO_EXPENSES"}},
        {"LawyerDraft", "", {"SK_RARE_DRAFT"}},
        {"Reception", "RECEPTION_01", {}}, // its skill is not the player's
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneType);
        menus.OpenActivateSkillsMenu(c.zoneType, c.zoneId);
        play->Run(PlayTest::Frames(1));
        EXPECT_TRUE(Shown(ACTIVATE));
        EXPECT_EQ(Listed(Activate()), c.listed);
        // For an empty zone id the menu holds no value, which the port turns back into an empty
        // string. That is why this matches in every case, while the check on has_value tells the
        // two apart.
        EXPECT_EQ(menus.ActivateSkillsMenuAdditionalData(), c.zoneId);
        EXPECT_EQ(Activate().AdditionalData().has_value(), !c.zoneId.empty());
        Tap(std::string(ACTIVATE) + "/content/closeButton");
        play->Run(PlayTest::Frames(1));
        EXPECT_FALSE(Shown(ACTIVATE));
        // Closing does not clear the data, so the id can still be read after the menu has gone.
        EXPECT_EQ(menus.ActivateSkillsMenuAdditionalData(), c.zoneId) << "kept until the next opening";
    }
}

TEST_F(SkillMenusPlay, TheDraftsSkillsButtonActivatesTheRareDraftOnlyWithEnergy) {
    auto& skill = Skill("SK_RARE_DRAFT");
    // A new game may not have the energy for the skill yet, so time runs until it can be
    // activated, up to a limit.
    ASSERT_TRUE(play->RunUntil([&] { return skill.CanActivate(); }, PlayTest::Frames(120)))
        << "energy comes back within minutes of a new game";
    ASSERT_EQ(Tap("Canvas/UI/MainMenu/bottomContent/lawyersButton"), "tapped lawyersButton");
    play->Run(PlayTest::Frames(1));
    ASSERT_TRUE(Shown(DRAFT));
    ASSERT_TRUE(Shown(std::string(DRAFT) + "/content/skillWidget")) << "an owned skill lists the draft";
    ASSERT_EQ(Tap(std::string(DRAFT) + "/content/skillWidget"), "tapped skillWidget");
    play->Run(PlayTest::Frames(1));
    ASSERT_TRUE(Shown(ACTIVATE));
    // The stack's top is the menu just opened. The draft stays below it, and the test comes back
    // to it after closing.
    EXPECT_EQ(Ui().CurrentMenuInStack(), &Activate()) << "over the draft";
    EXPECT_EQ(Activate().ShowZoneType(), std::optional<std::string>("LawyerDraft"));
    EXPECT_EQ(Listed(Activate()), Strings{"SK_RARE_DRAFT"});
    const std::string card = Card(ACTIVATE, "SK_RARE_DRAFT");
    const std::string button = card + "/available/activateButton";
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(card + "/available/availableIn"));
    EXPECT_FALSE(Shown(card + "/available/active"));
    EXPECT_EQ(Text(card + "/available/nameLabel"), "Headhunter");

    // Without energy the button goes dull, and an activation all the same changes nothing.
    const std::vector<std::int32_t> before = Candidates();
    // Spending exactly what is there leaves nothing for the cost, whatever the amount was.
    ASSERT_TRUE(Energy().UseEnergy(Energy().GetEnergy()));
    play->Run(1);
    EXPECT_EQ(Tap(button), "not interactable activateButton");
    // Calls the menu's listener directly, past the dull button, to reach the refusal in
    // TryActivateSkill. The candidates, the cooldown and the list must then be as before.
    Activate().OnSkillButtonClicked(skill);
    play->Run(1);
    EXPECT_EQ(Candidates(), before);
    EXPECT_FALSE(skill.IsOnCooldown());
    EXPECT_TRUE(Shown(button)) << "the list as it was";

    // A bonus to the energy tells the top menu, which rebuilds its bar and cards.
    const std::int32_t capacity = Energy().GetMaxCapacity();
    // No frame runs between the bonus and the read below, so the label can only be right if the
    // notification refreshed the menu at once. The bonus adds 2 to the capacity, not to the energy
    // itself.
    Energy().AddTemporaryMaxCapacity(2, 600.0f);
    EXPECT_EQ(Text(std::string(ACTIVATE) + "/content/energyBar/amountLabel"),
              std::to_string(Energy().GetEnergy()) + "/" + std::to_string(capacity + 2));

    // With energy: a rare draw, and the card shows the cooldown; the rooms' menus hear of the activation.
    auto& zoneMenus = dynamic_cast<BrovanZoneMenus&>(game->Resolve<Zones::IZoneMenus>());
    // Shared with the callbacks below because they stay on the zone menus, which live as long as
    // the suite's game, after this test's locals are gone.
    auto refreshed = std::make_shared<Strings>();
    using eRoomMenu = Zones::IZoneMenus::eRoomMenu;
    // The three callbacks replace the room menus' own refreshes, so each refresh leaves a name in
    // the list, in the order it came.
    for (auto [menu, name] : {std::pair{eRoomMenu::OFFICE_ROOM, "office"}, std::pair{eRoomMenu::DELIVERY_ROOM, "room"},
                              std::pair{eRoomMenu::DELIVERY_ZONE, "booth"}})
        zoneMenus.SetRefresh(menu, [refreshed, name = std::string(name)] { refreshed->push_back(name); });
    // The energy was drained above, so it is filled again before the button is tapped for real.
    Energy().AddEnergy(capacity, false);
    play->Run(1);
    ASSERT_EQ(Tap(button), "tapped activateButton");
    const std::vector<std::int32_t> after = Candidates();
    ASSERT_FALSE(after.empty());
    // None of the new ids was in the draft before, so the activation drew a fresh set and did not
    // add to the old one.
    for (std::int32_t id : after) EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << "a new draw";
    for (const auto& candidate : game->Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates())
        for (const auto& attribute : candidate->Candidate().Lawyer()->Attributes())
            EXPECT_EQ(attribute.StaticModel()->rarity, Brovan::LawyerAttributes::eRarity::RARE);
    EXPECT_TRUE(skill.IsOnCooldown());
    EXPECT_TRUE(Shown(card + "/available/availableIn"));
    EXPECT_FALSE(Shown(button));
    EXPECT_NE(Text(card + "/available/availableIn/timeLabel"), "");
    // Two rounds of the same three names make six entries, so a missing or extra refresh would
    // show in the count.
    EXPECT_EQ(*refreshed, (Strings{"office", "room", "booth", "office", "room", "booth"}))
        << "each room menu at the activation and again as the charges run out at once";

    // Back on the draft, its pages are the new candidates.
    Tap(std::string(ACTIVATE) + "/content/closeButton");
    EXPECT_EQ(Ui().CurrentMenuInStack()->name(), "LawyerDraftMenu");
    // Page 0 must carry the name of the first new candidate. The draft was under the other menu
    // when its candidates changed, so this shows that it followed them.
    EXPECT_EQ(
        Text(std::string(DRAFT) + "/content/hireSubMenu/lawyersParent/paginationScroll/content/LawyerPage_0/nameLabel"),
        game->Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates().front()->Candidate().GetName());

    // The vault's skill keeps its charge until the next hour's salaries, and its cooldown runs from the
    // activation: the card shows the time until it is available, not the activate button.
    game->Resolve<Skills::ISkillsMenus>().OpenActivateSkillsMenu("MoneyVault", "MONEY_VAULT_01");
    play->Run(PlayTest::Frames(1));
    auto& vault = Skill("SK_NO_EXPENSES");
    const std::string vaultCard = Card(ACTIVATE, "SK_NO_EXPENSES");
    // The draft's skill has just been paid for, so the energy is topped up again for the vault's.
    Energy().AddEnergy(capacity, false);
    play->Run(1);
    ASSERT_EQ(Tap(vaultCard + "/available/activateButton"), "tapped activateButton");
    // The skill is active and on cooldown at the same time, and the card has room for one state.
    // The cooldown comes first, so the active part stays hidden although the skill is running.
    ASSERT_TRUE(vault.IsActive());
    EXPECT_TRUE(Shown(vaultCard + "/available/availableIn"));
    EXPECT_FALSE(Shown(vaultCard + "/available/active"));
    EXPECT_FALSE(Shown(vaultCard + "/available/activateButton"));
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
