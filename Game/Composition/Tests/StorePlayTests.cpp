// The demo's packs bought in the composed game, through the desktop's store and the local game server: the
// store's objects and boot step as the kernel's file makes them, and a purchase the server never answered
// delivered at the next run, once the game plays.

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/InApp/INativeInAppSystem.h"
#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Store/IBillingService.h"
#include "Platform/Store/LocalBillingService.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using Tamsel::Core::InApp::PURCHASE_RESULT;

long long Held(PlayTest& play, const std::string& resource) {
    const auto& held = play.project().Resolve<Tamsel::Core::User::UserModel>().resources();
    auto found = held.find(resource);
    return found == held.end() ? -1 : found->second.Value();
}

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
    return local ? local->PendingCount() : 99;
}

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
        ASSERT_TRUE(play.server().Fault({{"route", "Buy/InApp"}, {"mode", "drop"}, {"count", 3}}));
        EXPECT_EQ(Buy(play, "advanced_pack"), PURCHASE_RESULT::ERROR);
        EXPECT_EQ(Held(play, "gems"), gems);
        EXPECT_EQ(Pending(play), 1u) << "kept with the store";
    }
    Platform::Engine::LogCapture log;
    PlayTest play({.folder = folder.path(), .server = server});
    ASSERT_TRUE(play.Start()) << play.error();
    play.server().TakeLog();
    ASSERT_TRUE(play.RunUntilInGame());
    ASSERT_TRUE(play.WaitUntil([&] { return Pending(play) == 0; }));
    EXPECT_EQ(Held(play, "gems"), gems + 300);
    EXPECT_EQ(play.project().Resolve<Tamsel::Core::InApp::InAppSystem>().ResentCount(), 1);
    EXPECT_TRUE(log.Contains("The pack \"advanced_pack\" of an earlier run is granted: saving"))
        << "handed to the game once it plays";
    EXPECT_TRUE(play.WaitUntil([&] { return Saves(play) > 0; }));
}

} // namespace
