// Lawyer spins in the composed game against the local game server, with the demo's spin rows: the prizes are
// hired into the firm's lawyers, and a declined spin lawyer is exchanged for lawyer tokens.

#include "Core/Game/User/UserModel.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Lawyers/UI/Ports/ILawyerPopups.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Lawyers/LawyerGachaMenu.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Game::Testing::PlayTest;
using namespace Tamsel::Brovan::Game::Gacha;

// The player confirms every choice at once; the messages are kept.
class ConfirmingPopups : public Tamsel::Brovan::Game::Lawyers::ILawyerPopups {
public:
    void ShowLoadingPopup(std::function<void()> onShown) override {
        if (onShown) onShown();
    }
    void ShowChoicePopup(const std::string&, const std::string& message, const std::string&, const std::string&,
                         std::function<void()>, std::function<void()> onConfirm) override {
        messages.push_back(message);
        if (onConfirm) onConfirm();
    }
    std::vector<std::string> messages;
};

TEST(SpinPlayTest, TheDemoSpinsLaunchPaidAndFreeThroughTheGamesBindings) {
    ConfirmingPopups popups;
    PlayTest play({.bind = [&](Platform::DI::DiContainer& c) {
        c.Bind<Tamsel::Brovan::Game::Lawyers::ILawyerPopups>().FromInstance(popups);
    }});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer* game = play.game();
    ASSERT_NE(game, nullptr);
    auto& adapter = game->Resolve<UIGachaSpinAdapter>();
    auto& spins = game->Resolve<BrovanGachaSpinSystem>();
    auto* menus = dynamic_cast<RecordingGachaMenus*>(&game->Resolve<IGachaMenus>());
    auto* resultMenu = dynamic_cast<Tamsel::Brovan::Game::UI::LawyerGachaMenuController*>(
        &game->Resolve<ILawyerGachaMenuController>());
    ASSERT_NE(menus, nullptr);
    ASSERT_NE(resultMenu, nullptr);
    auto& profile = play.project().Resolve<Tamsel::Core::User::UserModel>();
    auto gems = [&] { return profile.resources().at("gems").Value(); };
    ASSERT_EQ(gems(), 50);
    play.server().TakeLog();

    // A full firm: the spin hires past the capacity.
    auto& lawyers = game->Resolve<Tamsel::Brovan::Game::Lawyers::LawyersSystem>();
    while (lawyers.CanHireMoreLawyers()) {
        auto* hired = lawyers.CreateLawyerForDraft("SPIN_COMMON");
        ASSERT_NE(hired, nullptr);
        ASSERT_TRUE(lawyers.AddLawyer(*hired));
    }
    const std::size_t full = lawyers.HiredLawyers().size();
    auto epic = adapter.GetSpinStaticModel("SPIN_EPIC");
    ASSERT_NE(epic, nullptr);
    adapter.PurchaseSpin(*epic);
    // The result menu opens once the loading popup has hidden.
    ASSERT_TRUE(play.WaitUntil([&] { return gems() == 0 && !menus->loadingVisible && resultMenu->IsVisible(); }));
    ASSERT_EQ(lawyers.HiredLawyers().size(), full + 1);
    ASSERT_TRUE(resultMenu->IsVisible());
    ASSERT_NE(resultMenu->menu->Lawyer(), nullptr);
    const std::string exchangeId = resultMenu->menu->Lawyer()->Lawyer()->exchangeId;
    auto* spinLawyer = lawyers.FindFirst([&](const auto& l) { return l.Lawyer()->exchangeId == exchangeId; });
    ASSERT_NE(spinLawyer, nullptr);

    // Declined: confirmed with the tokens firing returns, exchanged on the server, then gone from the firm.
    auto tokens = [&] {
        return profile.resources().count("teachertoken") ? profile.resources().at("teachertoken").Value() : 0;
    };
    resultMenu->OnDeclineButtonClicked();
    ASSERT_TRUE(play.WaitUntil([&] { return lawyers.HiredLawyers().size() == full; }));
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0], "This lawyer leaves the firm for 10 lawyer tokens.");
    EXPECT_TRUE(play.WaitUntil([&] { return !resultMenu->IsVisible(); }));
    EXPECT_EQ(tokens(), 10);
    EXPECT_EQ(lawyers.FindFirst([&](const auto& l) { return l.Lawyer()->exchangeId == exchangeId; }), nullptr);

    EXPECT_EQ(spins.RemainingTimeToFreeLaunch("SPIN_FREE"), 0);
    adapter.FreeVideoSpin(*adapter.GetSpinStaticModel("SPIN_FREE"));
    ASSERT_TRUE(
        play.WaitUntil([&] { return spins.RemainingTimeToFreeLaunch("SPIN_FREE") > 0 && !menus->loadingVisible; }));
    // The next free launch is the server's time plus 240 minutes, counted down on the game's clock, which runs on
    // the frames: the frames stepped while the server answered in wall time make it read up to that much less.
    const double played = play.world().time().time();
    EXPECT_LE(spins.RemainingTimeToFreeLaunch("SPIN_FREE"), 240 * 60 + 2);
    EXPECT_GE(spins.RemainingTimeToFreeLaunch("SPIN_FREE"), 240 * 60 - static_cast<int>(played) - 2);
    EXPECT_EQ(gems(), 0);

    // Each spin and the exchange are followed by a remote copy of the save.
    std::vector<std::string> routes;
    auto count = [&](const std::string& route) {
        for (const auto& entry : play.server().TakeLog())
            if (entry.value("route", nlohmann::json()).is_string()) routes.push_back(entry["route"]);
        return std::count(routes.begin(), routes.end(), route);
    };
    EXPECT_TRUE(play.WaitUntil([&] { return count("Save/SaveData") >= 3; }));
    EXPECT_EQ(count("Spin/Launch"), 1);
    EXPECT_EQ(count("Teacher/Exchange"), 1);
    EXPECT_EQ(count("Spin/LaunchForFree"), 1);
}

// The exchange ids of the firm's hired spin lawyers, and how many lawyers it has.
std::pair<std::vector<std::string>, std::size_t> SpinLawyers(Platform::DI::DiContainer& game) {
    const auto& hired = game.Resolve<Tamsel::Brovan::Game::Lawyers::LawyersSystem>().HiredLawyers();
    std::vector<std::string> ids;
    for (const auto& [id, lawyer] : hired)
        if (!lawyer->Lawyer()->exchangeId.empty()) ids.push_back(lawyer->Lawyer()->exchangeId);
    std::sort(ids.begin(), ids.end());
    return {ids, hired.size()};
}

TEST(SpinPlayTest, ASecondRunRestoresTheSpinLawyersAndOneTheServerDroppedLoadsAsAnOrdinaryLawyer) {
    Platform::Testing::TemporaryFolder folder{"brovan_spinplay"};
    std::shared_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    std::size_t firstRunLawyers = 0;
    std::string dropped, kept, idUser;
    {
        PlayTest play({.folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        idUser = play.project().Resolve<Tamsel::Core::User::UserModel>().id_user;
        Platform::DI::DiContainer* game = play.game();
        ASSERT_NE(game, nullptr);
        auto& adapter = game->Resolve<UIGachaSpinAdapter>();
        adapter.PurchaseSpin(*adapter.GetSpinStaticModel("SPIN_EPIC"));
        ASSERT_TRUE(play.WaitUntil([&] { return SpinLawyers(*game).first.size() == 1; }));
        adapter.FreeVideoSpin(*adapter.GetSpinStaticModel("SPIN_FREE"));
        ASSERT_TRUE(play.WaitUntil([&] { return SpinLawyers(*game).first.size() == 2; }));
        int saves = 0;
        ASSERT_TRUE(play.WaitUntil([&] {
            for (const auto& entry : play.server().TakeLog())
                if (entry.value("route", "") == "Save/SaveData") ++saves;
            return saves >= 2;
        }));
        const auto [ids, count] = SpinLawyers(*game);
        firstRunLawyers = count;
        dropped = ids[0];
        kept = ids[1];
    }
    ASSERT_FALSE(
        server->Control({{"action", "drop_spin_lawyer"}, {"id_user", idUser}, {"exchange_id", dropped}}).is_null());

    PlayTest play({.folder = folder.path(), .server = server});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    ASSERT_NE(play.game(), nullptr);
    const auto [ids, count] = SpinLawyers(*play.game());
    EXPECT_EQ(count, firstRunLawyers);
    EXPECT_EQ(ids, std::vector<std::string>{kept});
}

} // namespace
