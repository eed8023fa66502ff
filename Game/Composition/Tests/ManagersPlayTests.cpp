// The managers in the composed game, over the shipped game data and city: a hire changes the money cap and the
// global profits bonus, the manager's person walks to a manager's place of the vault, a fire takes it away, and a
// second run keeps the list and stands the persons again.

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Managers/ManagerView.h"
#include "Game/Managers/ManagersView.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/SlotController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSlotsSubController.h"
#include "packages/zones/Runtime/Secondary/ISlotView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/UITree.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::PlayTest;
using Strings = std::vector<std::string>;

// The vault's fill as the header's money tab shows it.
float Fill(const Platform::Engine::World& world) {
    const Platform::Engine::SceneObject* slider =
        Platform::UI::UITree::Find(world, "Canvas/UI/TopBar/Header/moneyTab/capacitySlider", true);
    // Without the slider the result is -1, a value no normalised fill can take, so a missing
    // header fails the comparisons instead of passing for an empty vault.
    return slider ? slider->GetComponent<Platform::UI::Slider>()->normalizedValue() : -1.0f;
}

// Whether that part of the HUD's multiplier button shows.
bool MultiplierShows(const Platform::Engine::World& world, const std::string& part) {
    return Platform::UI::UITree::IsShown(world, "Canvas/UI/MainMenu/multiplierButton/" + part);
}

// The managers as the game scene has them.
struct Firm {
    // The members are references into the container of a running game, so a Firm must not outlive
    // the PlayTest it was built from. The second-run test therefore builds one per run, each in
    // the scope of its own game.
    explicit Firm(Platform::DI::DiContainer& game)
        : game(game), managers(game.Resolve<Tamsel::Managers::IManagerService>()),
          multipliers(game.Resolve<Managers::IManagerMultipliersService>()),
          adapter(game.Resolve<Game::Managers::UIManagersAdapter>()),
          view(game.Resolve<Game::Managers::ManagersView>()), zones(game.Resolve<Game::Zones::UIZonesAdapter>()),
          bonuses(game.Resolve<Game::Bonuses::BrovanBonusesService>()),
          money(*game.Resolve<Currency::ICurrencyService>().MoneyController()) {}

    // Looks the manager up by id among those the view holds now. Null covers a manager that was
    // never hired and one that has been fired, which is how the tests see a person come and go.
    People::BrovanPeopleController* PersonOf(const std::string& id) const {
        for (const auto& manager : view.Views())
            if (manager->GetId() == id) return manager->Person();
        return nullptr;
    }
    // The money vault's manager's place the person holds, with the person standing in it; null otherwise.
    const Tamsel::Zones::SlotController* PlaceOf(const People::BrovanPeopleController& person) const {
        // Each of these can be lacking: the vault in the city, its slots, or the person's view in
        // the world. All give null, so the function can be polled from the first frame on.
        Tamsel::Zones::ZoneController* vault = game.Resolve<Tamsel::Zones::IZonesSystem>().Find("MONEY_VAULT_01");
        if (!vault || !vault->HasSlots() || !person.BaseView()) return nullptr;
        // Three things must agree: the slot carries this person's id, it is of the manager type,
        // and the person's view is within 0.01 of the slot's. The distance is what tells standing
        // in the place from merely having it assigned.
        for (const Tamsel::Zones::SlotController* slot : vault->Slots().Slots())
            if (slot->PersonId() == person.Id() && slot->Type() == static_cast<int>(Zones::eSlotType::Manager) &&
                slot->View() && glm::distance(slot->View()->Position(), person.BaseView()->Position()) < 0.01f)
                return slot;
        return nullptr;
    }
    Platform::DI::DiContainer& game;
    Tamsel::Managers::IManagerService& managers;
    Managers::IManagerMultipliersService& multipliers;
    Game::Managers::UIManagersAdapter& adapter;
    Game::Managers::ManagersView& view;
    Game::Zones::UIZonesAdapter& zones;
    Game::Bonuses::BrovanBonusesService& bonuses;
    Tamsel::Currency::ICurrencyController& money;
};

TEST(ManagersPlayTest, ACapacityManagerRaisesTheCapAndAProfitsManagerTakesTheVideoBoostsPlace) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Firm firm(*play.game());
    EXPECT_TRUE(firm.managers.Save().unlockedManagers.empty()) << "a new game holds none";
    EXPECT_FALSE(firm.adapter.HasAllManagersOfType("Capacity"));

    const std::int64_t cap = firm.zones.GetVaultCapacity();
    ASSERT_GT(cap, 0);
    // Both the capacity and the fill are taken before the first hire, since every later figure is
    // derived from them.
    const float fill = Fill(play.world());
    EXPECT_FLOAT_EQ(fill, static_cast<float>(firm.money.GetAmount() / static_cast<double>(cap)));
    firm.managers.HireManager("ASHLEY"); // Capacity 0.25
    EXPECT_FLOAT_EQ(firm.multipliers.GetTotalCapacityMultiplier(), 0.25f);
    // The bonus is a share of the base capacity, added in whole numbers: 0.25 on 1000 makes 1000 +
    // 250 = 1250.
    EXPECT_EQ(firm.zones.GetVaultCapacity(), cap + cap / 4);
    // The money stays as it was while the cap grows by a quarter, so the fill drops: 500 of 1000
    // is 0.5, and 500 of 1250 is 0.4, which is 0.5 / 1.25. No frame runs between the hire and this
    // read, so the refresh has to happen within the hire itself.
    EXPECT_FLOAT_EQ(Fill(play.world()), fill / 1.25f) << "the header refreshes on the hire";

    auto& video = play.game()->Resolve<Video::IVideoProfitsService>();
    video.OnProfitVideoWatched();
    ASSERT_GT(video.GetProfitsBonus(), 0.0f);
    // ASHLEY is already held here, so the exact equality also shows that a capacity bonus does not
    // leak into the profits.
    EXPECT_EQ(firm.bonuses.GetGlobalProfitsBonus(), video.GetProfitsBonus()) << "the video boost, alone";
    // The button is read only after a frame has run, unlike the header's slider above.
    play.Run(1);
    EXPECT_TRUE(MultiplierShows(play.world(), "videoButton"));
    EXPECT_TRUE(MultiplierShows(play.world(), "activeGroup")) << "the boost runs";
    firm.managers.HireManager("MOTHER"); // Profits 0.25
    // Were the two bonuses added, this would be 0.25 plus the video's share. Since the video's
    // share was just checked to be above zero, exact equality with 0.25 proves the replacement.
    EXPECT_EQ(firm.bonuses.GetGlobalProfitsBonus(), 0.25f) << "in the video boost's place, not beside it";
    EXPECT_EQ(firm.multipliers.GetTotalProfitsPercent(), 25);
    play.Run(1);
    EXPECT_FALSE(MultiplierShows(play.world(), "videoButton")) << "no video while a Profits manager is held";
    EXPECT_FALSE(MultiplierShows(play.world(), "activeGroup"));
    EXPECT_TRUE(MultiplierShows(play.world(), "managerHiredGroup"));
    EXPECT_EQ(Platform::UI::UITree::TextOf(
                  play.world(), "Canvas/UI/MainMenu/multiplierButton/managerHiredGroup/managerMultiplierLabel"),
              "+25%");
    EXPECT_EQ(
        firm.adapter.GetManagerDescription(*play.game()->Resolve<Game::BrovanGameStaticModel>().GetManager("MOTHER")),
        "+25% profits");

    firm.managers.FireManager("MOTHER");
    // Compared with what the video service reports now and not with a stored number: the boost
    // went on while the manager hid it, and it counts again as soon as she is gone.
    EXPECT_EQ(firm.bonuses.GetGlobalProfitsBonus(), video.GetProfitsBonus());
    // ASHLEY is still held, so firing one manager must leave the other's bonus alone.
    EXPECT_EQ(firm.zones.GetVaultCapacity(), cap + cap / 4);
    play.Run(1);
    EXPECT_TRUE(MultiplierShows(play.world(), "videoButton")) << "the video comes back with the boost";
    // Read afresh because frames have run since the hire and the money may have moved.
    const float raised = Fill(play.world());
    firm.managers.FireManager("ASHLEY");
    EXPECT_EQ(firm.zones.GetVaultCapacity(), cap);
    // The slider stops at full. A raised fill of 0.6 goes back to 0.75, but 0.9 would give 1.125
    // and shows as 1.
    EXPECT_FLOAT_EQ(Fill(play.world()), std::min(1.0f, raised * 1.25f)) << "the header refreshes on the fire";
}

TEST(ManagersPlayTest, AHiredManagersPersonWalksToAManagersPlaceOfTheVaultAndAFireTakesItAway) {
    // The fixed seed keeps the game's draws the same from run to run.
    PlayTest play({.seed = 5});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Firm firm(*play.game());
    EXPECT_EQ(firm.PersonOf("RAVEN"), nullptr);
    firm.managers.HireManager("RAVEN");
    People::BrovanPeopleController* person = firm.PersonOf("RAVEN");
    ASSERT_NE(person, nullptr);
    ASSERT_NE(person->BaseView(), nullptr) << "in the world";

    // It appears at a place, then walks to another and stands there.
    ASSERT_TRUE(play.RunUntil([&] { return firm.PlaceOf(*person) != nullptr; }, PlayTest::Frames(5)));
    // The order of the three waits matters. The person already stands in a place after the first,
    // so without waiting for movement in between, the last wait would be met at once and no walk
    // would be tested.
    ASSERT_TRUE(play.RunUntil([&] { return person->BaseView()->IsMoving(); }, PlayTest::Frames(15)));
    ASSERT_TRUE(play.RunUntil([&] { return firm.PlaceOf(*person) != nullptr; }, PlayTest::Frames(30)));

    firm.managers.FireManager("RAVEN");
    // Looked up again by id; the pointer taken after the hire is not used once the manager is
    // fired.
    EXPECT_EQ(firm.PersonOf("RAVEN"), nullptr);
    play.Run(PlayTest::Frames(1));
    EXPECT_FALSE(firm.managers.HasManager("RAVEN"));
}

TEST(ManagersPlayTest, ASecondRunKeepsTheManagersAndStandsTheirPersonsAgain) {
    // Declared before both games, so that it is destroyed after them and the folder outlasts each
    // run.
    Platform::Testing::TemporaryFolder folder("brovan_managers_play");
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        // The shared pointer keeps the server, with the player it knows, alive when the first game
        // is torn down at the end of this block.
        server = play.sharedServer();
        Firm firm(*play.game());
        auto& save = play.game()->Resolve<Tamsel::Save::ISaveService>();
        const Game::BrovanInAppStaticModel* pack = dynamic_cast<const Game::BrovanInAppStaticModel*>(
            play.game()->Resolve<Game::BrovanGameStaticModel>().GetInApp("advanced_pack").get());
        ASSERT_NE(pack, nullptr);
        firm.adapter.TryHireInAppManagers(pack); // a hire saves
        firm.managers.HireManager("NO_ADS");
        // Leaving the block ends the first game, so the test first waits for a save with both
        // managers. A save made after the pack's hire alone would hold one and does not satisfy
        // it.
        ASSERT_TRUE(play.WaitUntil([&] {
            auto saved = save.GetLastSerializedModel<Game::BrovanGamePersistentModel>();
            return saved && saved->managers && saved->managers->unlockedManagers.size() == 2;
        }));
    }
    PlayTest again({.folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    Firm firm(*again.game());
    // The comparison is sensitive to order: the list comes back in the order of the hires, the
    // pack's manager first.
    EXPECT_EQ(firm.managers.Save().unlockedManagers, (Strings{"ASHLEY", "NO_ADS"}));
    // The multiplier is worked out again from the loaded list; NO_ADS adds nothing to the
    // capacity.
    EXPECT_FLOAT_EQ(firm.multipliers.GetTotalCapacityMultiplier(), 0.25f);
    for (const char* id : {"ASHLEY", "NO_ADS"}) {
        People::BrovanPeopleController* person = firm.PersonOf(id);
        ASSERT_NE(person, nullptr) << id;
        EXPECT_NE(person->BaseView(), nullptr) << id << " stands in the city";
    }
    // Never hired in this folder, so the persons found above come from the saved list and not from
    // the game data.
    EXPECT_EQ(firm.PersonOf("RAVEN"), nullptr);
}

} // namespace
