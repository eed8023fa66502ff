/*
 * Checks how long a client waits in a queue before giving up, using the real time-out service over
 * a real bonuses stack with held statistics and stubbed video and worker ports. Two bonuses are
 * written first, then three clients are asked for their time-out: one in an office zone, one in a
 * reception zone and one with no zone. The answer and the log are checked together, because a zero
 * time-out has to come with its warning.
 */
#include "Game/Bonuses/BrovanBonusesEventsListener.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Game/People/BrovanPeopleQueueTimeOutService.h"
#include "Game/People/BrovanPeopleOfficeZones.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::Bonuses::BonusesSystem;
using Brovan::Bonuses::eBonusesType;

struct NoWorkers : Bonuses::IDeliveryWorkersSpeed {
    void UpdateDeliveryWorkersSpeed() override {}
};

// No profits boost is watched.
struct NoVideo : Brovan::Video::IVideoProfitsService {
    Brovan::Video::VideoProfitsSaveModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Brovan::Video::VideoProfitsSaveModel*) override {}
    void Tick(float) override {}
    float GetProfitsLimitTime() const override { return 0; }
    float GetProfitsRemainingTime() const override { return 0; }
    float GetProfitsBonus() const override { return 0; }
    int GetProfitsBonusPercent() const override { return 0; }
    void ClearTimeLeft() override {}
    void OnProfitVideoWatched() override {}
};

// A zone over a game row of the given controller type; the office row waits 30 s.
std::unique_ptr<Tamsel::Zones::ZoneController> MakeZone(const std::string& id, const std::string& controllerType) {
    // The 30 s go into the row whatever its controller type, so a zero for the reception comes
    // from the type and not from a missing duration.
    auto row = std::make_shared<Brovan::Zones::BrovanZoneStaticModel>();
    row->id = id;
    row->controllerType = controllerType;
    row->timeOutDuration = 30.0f;
    row->procedureType = "TRAFFIC";
    return std::make_unique<Tamsel::Zones::ZoneController>(std::make_unique<Brovan::Zones::BrovanZoneModel>(id, row));
}

TEST(BrovanPeopleQueueTimeOutServiceTest, OnlyAnOfficeRowsClientsWaitItsTimeOutTimesTheBonuses) {
    Statistics::HeldStatisticsRecord store;
    Statistics::StatisticsSystem statistics{store, store};
    NoWorkers workers;
    Bonuses::BrovanBonusesEventsListener listener{workers};
    BonusesSystem bonuses{statistics, listener};
    Brovan::Managers::Testing::FakeManagers managers;
    NoVideo video;
    Bonuses::BrovanBonusesService bonusesService{{bonuses, managers, video, managers}};
    // The two bonuses add up before they multiply: 1 + 0.5 + 0.25 = 1.75, so 30 s become 52.5 s.
    // Compounding them would give 1.5 * 1.25 = 1.875 and fail. The local bonus counts because its
    // name carries the same id as the zone made below.
    bonuses.AddToBonus(BonusesSystem::GetBonusName("QUEUE_TIMEOUT", eBonusesType::LOCAL, "OFFICE_01"), 0.5f);
    bonuses.AddToBonus(BonusesSystem::GetBonusName("CUSTOMER_TIMEWAIT", eBonusesType::GLOBAL, ""), 0.25f);
    BrovanPeopleOfficeZones offices;
    BrovanPeopleQueueTimeOutService service(bonusesService, offices);

    struct Case {
        const char* controllerType;
        float timeOut;
    };
    // The null controller type stands for a client that is never associated, so the zone made for
    // that case stays unused.
    for (const Case& c : {Case{"OfficeRoom", 30.0f * 1.75f}, Case{"Reception", 0.0f}, Case{nullptr, 0.0f}}) {
        Brovan::People::Testing::PeopleLayerTestWorld world;
        Brovan::People::BrovanPeopleController& client = world.SpawnPerson();
        auto zone = MakeZone("OFFICE_01", c.controllerType ? c.controllerType : "");
        if (c.controllerType) client.AssociatedZone()->AssociateZone(zone.get());
        std::vector<std::string> lines;
        const int id = Platform::Engine::Log::AddListener(
            [&](const Platform::Engine::LogMessage& line) { lines.push_back(line.message); });
        EXPECT_FLOAT_EQ(service.GetCustomTimeOut(client), c.timeOut)
            << (c.controllerType ? c.controllerType : "no zone");
        // The listener writes into this iteration's vector by reference, so it has to go before
        // the vector does.
        Platform::Engine::Log::RemoveListener(id);
        const bool logged =
            std::find(lines.begin(), lines.end(), "#TimeOutService# Associated zone is null") != lines.end();
        // The reception client has a zone, yet the same "zone is null" line is expected: the
        // message covers a zone of another controller type too.
        EXPECT_EQ(logged, c.timeOut == 0.0f);
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
