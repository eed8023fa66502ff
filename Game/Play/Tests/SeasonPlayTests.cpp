// The demo's first season in the composed game against the local game server, its clock pinned and moved between
// launches: a launch once its conditions hold starts SEASON_00 with its case; a seasonal lawyer's seasonal client
// earns the row's points, which are saved; a launch after the season's time passes through its post-season, which
// resets the firm and plays the end dialog, and finds the next row waiting.

#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Cases/BrovanSpecialCaseController.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Marketing/MarketingSystem.h"
#include "Game/Play/NewGameOpening.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleQueueSubController.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeLawyer.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Play {
namespace {

using Testing::PlayTest;

constexpr std::int32_t DAY = 86400;
// Noon on a Tuesday.
constexpr std::int32_t FIRST_SESSION = 1'700'049'600;

Brovan::Season::ISeasonsSystem& Seasons(PlayTest& play) {
    return play.game()->Resolve<Brovan::Season::ISeasonsSystem>();
}

Zones::MeetingRoomController& Room(PlayTest& play) {
    return dynamic_cast<Zones::MeetingRoomController&>(
        *play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find("MEETING_ROOM_01"));
}

Zones::OfficeRoomController& Office(PlayTest& play) {
    return dynamic_cast<Zones::OfficeRoomController&>(
        *play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find("TRAFFIC_OFFICE_01"));
}

void SetServerTime(PlayTest& play, std::int32_t time) {
    ASSERT_FALSE(play.server().Control({{"action", "time"}, {"set", time}}).is_null());
}

// The seasons' record of the last save written.
std::optional<Brovan::Season::SeasonsSystemPersistentModel> SavedSeasons(PlayTest& play) {
    auto saved = play.game()->Resolve<Tamsel::Save::ISaveService>().GetLastSerializedModel<BrovanGamePersistentModel>();
    return saved ? saved->seasons : std::nullopt;
}

bool Seasonal(const Brovan::Zones::IZoneClient* client) { return client && client->ProcedureType() == "MURDER"; }

// The clients of the season's type in a line of that queue.
int SeasonalClientsIn(const Brovan::Zones::ZoneQueueSubController& line) {
    int held = 0;
    const Tamsel::Queue::QueueController* queue = line.Queue();
    for (std::int32_t i = 0; queue && i < queue->QueueCount(); ++i)
        if (auto* place = dynamic_cast<People::PeopleQueueSubController*>(queue->ElementAt(i)))
            held += Seasonal(dynamic_cast<const Brovan::Zones::IZoneClient*>(&place->Person()));
    return held;
}

// The clients of the season's type that an office serves or has in line, a reception has in line, or a booth
// serves.
int SeasonalClientsInRooms(PlayTest& play) {
    auto& zones = play.game()->Resolve<Tamsel::Zones::IZonesSystem>();
    int held = 0;
    for (auto* office : zones.Find<Zones::OfficeRoomController>([](const auto&) { return true; }))
        held += Seasonal(office->Client()) +
                (office->HasQueueSubController() ? SeasonalClientsIn(office->GetZoneQueueSubController()) : 0);
    for (auto* reception : zones.Find<Zones::ReceptionController>([](const auto&) { return true; }))
        held += reception->HasQueueSubController() ? SeasonalClientsIn(reception->GetZoneQueueSubController()) : 0;
    for (auto* booth : zones.Find<Zones::ReceptionBoothController>([](const auto&) { return true; }))
        held += Seasonal(booth->Client());
    return held;
}

TEST(SeasonPlayTest, TheFirstSeasonStartsWithItsCaseEarnsItsPointsAndEndsWithItsResetAndDialog) {
    Platform::Testing::TemporaryFolder folder("brovan_season_play");
    std::shared_ptr<Core::Tests::LocalGameServer> server;
    {
        PlayTest play({.seed = 3, .folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        SetServerTime(play, FIRST_SESSION);
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        ASSERT_TRUE(NewGameOpening::Play(play.world(), *play.game()).played);
        ASSERT_TRUE(Seasons(play).HasSeason());
        EXPECT_EQ(Seasons(play).CurrentSeason()->Id(), "SEASON_00");
        EXPECT_FALSE(Seasons(play).CurrentSeason()->HasStartTimestamp()) << "no days played yet";
        play.game()->Resolve<IGameSaver>().SaveGame(false);
        ASSERT_TRUE(play.WaitUntil([&] { return SavedSeasons(play).has_value(); }));
    }

    // Three days later: the launch's step starts the season with its case.
    const std::int32_t start = FIRST_SESSION + 3 * DAY;
    {
        PlayTest play({.seed = 3, .folder = folder.path(), .server = server});
        ASSERT_TRUE(play.Start()) << play.error();
        SetServerTime(play, start);
        ASSERT_TRUE(play.RunUntilInGame());
        Brovan::Season::SeasonController* season = Seasons(play).CurrentSeason();
        ASSERT_NE(season, nullptr);
        EXPECT_EQ(season->Id(), "SEASON_00");
        EXPECT_GE(season->Model().startTimestamp, start);
        ASSERT_NE(Room(play).AssignedCase(), nullptr);
        EXPECT_EQ(Room(play).AssignedCase()->Model().Id(), "SPC_01_A");
        ASSERT_TRUE(play.RunUntil([&] { return Seasons(play).IsSeasonActive(); }, PlayTest::Frames(3)));

        // The office's lawyer won the season's chance; a seasonal manager and a campaign of the type join in.
        Brovan::Zones::IOfficeLawyer* lawyer = Office(play).Lawyer();
        ASSERT_NE(lawyer, nullptr);
        lawyer->SetSeason("SEASON_00");
        play.game()->Resolve<Tamsel::Managers::IManagerService>().HireManager("UNCLE");
        auto& money = *play.game()->Resolve<Currency::ICurrencyService>().MoneyController();
        money.AddAmount(2000, "Test", "Test", "");
        auto& marketing = play.game()->Resolve<Marketing::MarketingSystem>();
        marketing.CreateCampaign("MURDER", 0);
        ASSERT_TRUE(marketing.IsCampaignActive());

        // 25 points a procedure, times the seasonal manager's 1.5.
        ASSERT_TRUE(play.RunUntil([&] { return Seasons(play).CurrentSeason()->Model().seasonPoints > 0; },
                                  PlayTest::Frames(900)))
            << "no seasonal procedure was finished";
        const double points = Seasons(play).CurrentSeason()->Model().seasonPoints;
        EXPECT_DOUBLE_EQ(points, 37.5);
        play.game()->Resolve<IGameSaver>().SaveGame(false);
        ASSERT_TRUE(play.WaitUntil([&] {
            const auto saved = SavedSeasons(play);
            return saved && saved->currentSeason && saved->currentSeason->seasonPoints == points;
        }));
        ASSERT_TRUE(play.RunUntil([&] { return SeasonalClientsInRooms(play) > 0; }, PlayTest::Frames(600)))
            << "a seasonal client is in the building when the season's time runs out";
        play.game()->Resolve<IGameSaver>().SaveGame(false);
        ASSERT_TRUE(play.WaitUntil([&] { return SavedSeasons(play).has_value(); }));
    }

    // After its week: the post-season (of no length, as the demo's A/B settings have it) resets the firm and plays
    // the lose dialog, and the next row waits for its own start.
    {
        PlayTest play({.seed = 3, .folder = folder.path(), .server = server});
        ASSERT_TRUE(play.Start()) << play.error();
        SetServerTime(play, start + 7 * DAY + 60);
        ASSERT_TRUE(play.RunUntilInGame());
        ASSERT_TRUE(play.RunUntil([&] { return Seasons(play).CompletedSeasons() == 1; }, PlayTest::Frames(3)));
        EXPECT_FALSE(play.game()->Resolve<Marketing::MarketingSystem>().IsCampaignActive());
        EXPECT_EQ(SeasonalClientsInRooms(play), 0);
        EXPECT_EQ(Room(play).AssignedCase(), nullptr);
        EXPECT_FALSE(play.game()->Resolve<Tamsel::Managers::IManagerService>().HasManager("UNCLE"));
        ASSERT_NE(Office(play).Lawyer(), nullptr);
        EXPECT_EQ(Office(play).Lawyer()->Season(), "SEASON_00") << "the lawyer keeps its season";
        auto& dialogs = play.game()->Resolve<DialogFromFile::DialogFromFileSystem>();
        ASSERT_TRUE(play.RunUntil([&] { return !dialogs.launched.empty(); }, PlayTest::Frames(3)));
        EXPECT_EQ(dialogs.launched, std::vector<std::string>{"Brovan/Dialogs/Seasons/SEASON_00_lose"});
        ASSERT_NE(Seasons(play).CurrentSeason(), nullptr);
        EXPECT_EQ(Seasons(play).CurrentSeason()->Id(), "SEASON_01");
        EXPECT_FALSE(Seasons(play).CurrentSeason()->HasStartTimestamp()) << "its office needs a level more";
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::Play
