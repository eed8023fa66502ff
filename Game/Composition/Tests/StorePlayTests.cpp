// The demo's packs bought in the composed game, through the desktop's store and the local game server: the
// store's objects and boot step as the kernel's file makes them, a pack bought in the shop with its managers
// hired, and a purchase the server never answered delivered at the next run, once the game plays.

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/IInGameSystem.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Managers/ManagerView.h"
#include "Game/Managers/ManagersView.h"
#include "Game/Purchases/IPurchasesService.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Shop/UIShopAdapter.h"
#include "Game/UI/IGenericPopupController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/people/Runtime/Secondary/IPeopleView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Store/IBillingService.h"
#include "Platform/Store/LocalBillingService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using Tamsel::Core::InApp::PURCHASE_RESULT;
using Strings = std::vector<std::string>;

// The loading popup and the generic popup as the player sees them; the popup's animations end at once.
struct Popups : Tamsel::Brovan::Game::Purchases::IPurchasesMenus, Tamsel::Brovan::Game::UI::IGenericPopupController {
    // The callback runs inside the call itself, so a caller that carries on from onShown goes on
    // without a frame passing; dropping the call would leave such a caller waiting for good. An
    // empty callback is allowed.
    void ShowLoadingPopup(std::function<void()> onShown) override {
        loading.push_back("show");
        if (onShown) onShown();
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        loading.push_back("hide");
        if (onHidden) onHidden();
    }
    // Only the texts are kept, joined as "title | message | confirm", which is the form the
    // assertions compare against. The callback is dropped, so nothing that hangs on the player
    // confirming the popup runs in these tests.
    void ShowMenu(const std::string& title, const std::string& message, const std::string& confirm,
                  std::function<void()>, bool, bool, const std::string&) override {
        shown.push_back(title + " | " + message + " | " + confirm);
    }
    // One object stands behind both interfaces, so a test reads the loading calls and the popups
    // from the same place. It has to outlive the container, which is why the test declares it
    // before its PlayTest.
    void Bind(Platform::DI::DiContainer& project) {
        project.Bind<Tamsel::Brovan::Game::Purchases::IPurchasesMenus>().FromInstance(*this);
        project.Bind<Tamsel::Brovan::Game::UI::IGenericPopupController>().FromInstance(*this);
    }
    Strings loading;
    Strings shown;
};

// The gems gained that the local analytics services wrote, one line each.
int GemsGainedLines(PlayTest& play, const std::string& pack) {
    // Every call reads all the files again, so the result is a total for the folder and not the
    // lines added since the last call. A line counts only if it holds both "GainHC" and the pack's
    // id. The directory iterator throws when the analytics folder does not exist.
    int lines = 0;
    for (const auto& file : std::filesystem::directory_iterator(play.folder() / "analytics")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);)
            if (line.find("GainHC") != std::string::npos && line.find(pack) != std::string::npos) ++lines;
    }
    return lines;
}

// Gives -1 for a resource the profile has no entry for, which keeps "absent" apart from "holds
// zero". A caller that adds a gain to an earlier reading must allow for that where the resource
// may be new.
long long Held(PlayTest& play, const std::string& resource) {
    const auto& held = play.project().Resolve<Tamsel::Core::User::UserModel>().resources();
    auto found = held.find(resource);
    return found == held.end() ? -1 : found->second.Value();
}

// Turns the callback purchase into a blocking one: the lambda fills the local result while
// WaitUntil keeps the game running. If the wait ends without an answer, the optional stays empty
// and is unequal to every PURCHASE_RESULT, so the caller's comparison fails.
std::optional<PURCHASE_RESULT> Buy(PlayTest& play, const std::string& rowId) {
    auto& inApps = play.project().Resolve<Tamsel::Core::InApp::IInAppSystem>();
    auto row = play.project().Resolve<Tamsel::Core::Game::Base::Model::IGameStaticModel>().GetInApp(rowId);
    EXPECT_NE(row, nullptr) << rowId;
    std::optional<PURCHASE_RESULT> result;
    inApps.Purchase(row, "Shop", [&result](PURCHASE_RESULT answer) { result = answer; });
    play.WaitUntil([&] { return result.has_value(); });
    return result;
}

std::size_t Pending(PlayTest& play) {
    const auto* local = dynamic_cast<const Platform::Store::LocalBillingService*>(
        &play.project().Resolve<Platform::Store::IBillingService>());
    // The tests expect 0 or 1 pending purchases, so 99 makes them fail if another billing service
    // is bound, where 0 would pass as "all confirmed".
    return local ? local->PendingCount() : 99;
}

// Reading the log also takes its entries, so each call counts only the saves since the last
// TakeLog. Callers therefore poll for "more than zero" and do not compare totals between calls.
int Saves(PlayTest& play) {
    int saves = 0;
    for (const auto& entry : play.server().TakeLog())
        if (entry.value("route", "") == "Save/SaveData") ++saves;
    return saves;
}

TEST(StorePlayTest, TheShippedStoreSellsEveryPackAndAStarterPackIsGrantedByTheServer) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
    ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));
    const auto& gameData = play.project().Resolve<Tamsel::Core::Game::Base::Model::IGameStaticModel>();
    // The store is asked by the row's sku, not by the row's id, and only after its list has
    // loaded.
    for (const std::string& id : gameData.InApps())
        EXPECT_NE(store.FindNativeInApp(gameData.GetInApp(id)->sku), nullptr) << "the store sells the pack " << id;
    EXPECT_EQ(store.FindNativeInApp("starter_pack")->storePrice, "$1.99");

    const long long gems = Held(play, "gems");
    const long long builders = Held(play, "builder");
    EXPECT_EQ(Buy(play, "starter_pack"), PURCHASE_RESULT::SUCCESS);
    EXPECT_EQ(Held(play, "gems"), gems + 100);
    EXPECT_EQ(Held(play, "builder"), builders + 1);
    EXPECT_EQ(Pending(play), 0u) << "confirmed once the server granted it";
}

TEST(StorePlayTest, APackTheServerNeverAnsweredForIsGrantedAtTheNextRunAndTheGameSaves) {
    // The folder and the server are declared outside the first run's scope because both runs share
    // them: the second PlayTest starts on what the first left behind, and the closing brace
    // destroys the first before the second is made.
    Platform::Testing::TemporaryFolder folder("brovan_store_play");
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    long long gems = 0;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
        ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));
        gems = Held(play, "gems");
        // The fault is limited to three requests because the same server object goes on to serve
        // the second run, where the pack has to be granted.
        ASSERT_TRUE(play.server().Fault({{"route", "Buy/InApp"}, {"mode", "drop"}, {"count", 3}}));
        EXPECT_EQ(Buy(play, "advanced_pack"), PURCHASE_RESULT::ERROR);
        EXPECT_EQ(Held(play, "gems"), gems);
        EXPECT_EQ(Pending(play), 1u) << "kept with the store";
    }
    // Capturing starts before the second PlayTest exists, so messages logged during its start are
    // caught too.
    Platform::Engine::LogCapture log;
    PlayTest play({.folder = folder.path(), .server = server});
    ASSERT_TRUE(play.Start()) << play.error();
    // Clears what the start itself sent, so the save awaited at the end of the test was made after
    // this point.
    play.server().TakeLog();
    ASSERT_TRUE(play.RunUntilInGame());
    ASSERT_TRUE(play.WaitUntil([&] { return Pending(play) == 0; }));
    // Measured against the amount read before the failed purchase in the first run: exactly 300
    // more means the pack was granted, and not twice.
    EXPECT_EQ(Held(play, "gems"), gems + 300);
    EXPECT_EQ(play.project().Resolve<Tamsel::Core::InApp::InAppSystem>().ResentCount(), 1);
    EXPECT_TRUE(log.Contains("The pack \"advanced_pack\" of an earlier run is granted: finishing it"))
        << "handed to the game once it plays";
    // Counting shows more than a lookup would: a manager unlocked a second time would give 2.
    const auto unlocked = play.game()->Resolve<Tamsel::Managers::IManagerService>().Save().unlockedManagers;
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "ASHLEY"), 1) << "its manager hired once";
    EXPECT_TRUE(play.WaitUntil([&] { return Saves(play) > 0; }));
}

TEST(StorePlayTest, AMasterPackBoughtInTheShopHiresItsFourManagersThenAGainAndASaveFollow) {
    Popups popups;
    PlayTest play({.bind = [&](Platform::DI::DiContainer& project) { popups.Bind(project); }});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    const auto& store = play.project().Resolve<Tamsel::Core::InApp::INativeInAppSystem>();
    ASSERT_TRUE(play.WaitUntil([&] { return store.areNativeInAppsLoaded(); }));
    auto& shop = play.game()->Resolve<Tamsel::Brovan::Game::Shop::UIShopAdapter>();
    const auto& managers = play.game()->Resolve<Tamsel::Managers::IManagerService>();
    const Strings four{"RAVEN", "ASHLEY", "RICKY", "FATHER"};
    EXPECT_TRUE(shop.IsInAppAvailable("master_pack"));
    const long long gems = Held(play, "gems");
    const long long builders = Held(play, "builder");
    play.server().TakeLog();

    bool bought = false;
    shop.PurchaseInApp({"master_pack", "Shop"}, [&] { bought = true; });
    ASSERT_TRUE(play.WaitUntil([&] { return bought; }));
    // The exact list checks the order as well as the number: one show, then one hide, with no
    // repeat.
    EXPECT_EQ(popups.loading, (Strings{"show", "hide"}));
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(Held(play, "gems"), gems + 2000);
    EXPECT_EQ(Held(play, "builder"), builders + 2);
    const auto& view = play.game()->Resolve<Tamsel::Brovan::Game::Managers::ManagersView>();
    // Each manager is followed from the service to its view and on to its person. The pointer
    // checks are ASSERTs because the next lines dereference what they test.
    for (const std::string& id : four) {
        EXPECT_TRUE(managers.HasManager(id)) << id;
        const auto& views = view.Views();
        const auto found =
            std::find_if(views.begin(), views.end(), [&](const auto& manager) { return manager->GetId() == id; });
        ASSERT_NE(found, views.end()) << id;
        ASSERT_NE((*found)->Person(), nullptr) << id;
        auto* person = (*found)->Person();
        // The base view may not exist on the first frames, so the condition checks for it each
        // time before asking whether it moves.
        EXPECT_TRUE(
            play.RunUntil([&] { return person->BaseView() && person->BaseView()->IsMoving(); }, PlayTest::Frames(20)))
            << id << " walks";
    }
    EXPECT_FALSE(shop.IsInAppAvailable("master_pack")) << "every manager it gives is had";
    EXPECT_TRUE(play.WaitUntil([&] { return Saves(play) > 0; })) << "the forced remote save";
    EXPECT_EQ(GemsGainedLines(play, "master_pack"), 1);

    // The temporary stream closes at the end of the statement, so the mode is on disk before the
    // purchase starts. A stream creates no directories, so the store folder must already exist.
    std::ofstream(play.folder() / "store" / "mode") << "cancel\n";
    bool told = false;
    shop.PurchaseInApp({"advanced_pack", "Shop"}, [&] { told = true; });
    // A cancelled purchase does not call the callback passed above, so the wait is on the popup
    // instead. The list was checked empty earlier, so its first entry belongs to this purchase.
    ASSERT_TRUE(play.WaitUntil([&] { return !popups.shown.empty(); }));
    using Platform::Localization::Localization;
    // The texts come from the same localization keys, so rewording them does not break the test.
    // Comparing whole lists also rules out a second popup.
    EXPECT_EQ(popups.shown, (Strings{Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI") + " | " +
                                     Localization::GetText("UI_PURCHASE_ERROR_DESCRIPTION", "UI") + " | " +
                                     Localization::GetText("UI_CONTINUE", "UI")}));
    EXPECT_FALSE(told);

    // The demo's offer paid in gems, bought through the same facade.
    auto& inGames = play.project().Resolve<Tamsel::Core::InApp::IInGameSystem>();
    EXPECT_NE(inGames.LastPurchaseResult(), PURCHASE_RESULT::ERROR) << "initialised at the start";
    const long long tokens = Held(play, "teachertoken");
    // Read again because the master pack has raised the gems since the first reading.
    const long long gemsNow = Held(play, "gems");
    bool offered = false;
    play.game()->Resolve<Tamsel::Brovan::Game::Purchases::IPurchasesService>().PurchaseInGame(
        {"teacher_tokens", "Shop"}, [&] { offered = true; }, nullptr, nullptr);
    ASSERT_TRUE(play.WaitUntil([&] { return offered; }));
    EXPECT_EQ(Held(play, "gems"), gemsNow - 30);
    // With no token entry yet, Held gives -1; the clamp makes that 0 and the expected amount 5,
    // where adding to -1 would give 4.
    EXPECT_EQ(Held(play, "teachertoken"), std::max(tokens, 0LL) + 5);
}

} // namespace
