// The documents in the composed demo city: a paralegal hired for the cubicle fills the storage room, and the
// delivery worker hired for the booth carries what an office's procedure misses to that office.
#include "Game/Employees/Delivery/DeliveryWorkerController.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Platform/DI/DiContainer.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Testing::PlayTest;
using Strings = std::vector<std::string>;

TEST(DocumentsPlayTest, TheStorageRoomFillsAndTheWorkerCarriesWhatAnOfficeMissesToIt) {
    PlayTest play;
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    auto& zones = game.Resolve<Tamsel::Zones::IZonesSystem>();
    auto* storage = dynamic_cast<Zones::StorageRoomController*>(zones.Find("PARALEGAL_STORAGE_01"));
    auto* office = dynamic_cast<Zones::OfficeRoomController*>(zones.Find("TRAFFIC_OFFICE_01"));
    ASSERT_NE(storage, nullptr);
    ASSERT_NE(office, nullptr);
    auto stored = [&] { return storage->Storage().GetTotalStoredElements(); };
    auto& statistics = game.Resolve<Tamsel::Statistics::IStatisticsSystem>();
    Strings log;

    auto& staff = game.Resolve<Employees::UIEmployeesAdapter>();
    staff.HireEmployee("PARALEGAL");
    staff.HireEmployee("DELIVERY");
    auto workers = game.Resolve<Tamsel::Brovan::Employees::EmployeesSystem>().Find<Employees::DeliveryWorkerController>(
        [](const Employees::DeliveryWorkerController&) { return true; });
    ASSERT_EQ(workers.size(), 1u);
    Employees::DeliveryWorkerController& worker = *workers[0];
    ASSERT_NE(worker.Booth(), nullptr);
    log.push_back("hired " + std::to_string(staff.GetEmployeesHiredByType("PARALEGAL")) + " paralegal, " +
                  std::to_string(staff.GetEmployeesHiredByType("DELIVERY")) + " worker");

    // No office misses anything yet: the room fills and the worker stays at its booth.
    ASSERT_TRUE(play.RunUntil([&] { return stored() >= 3; }, PlayTest::Frames(120)));
    log.push_back("storage holds " + std::to_string(stored()));
    play.Run(PlayTest::Frames(3));
    EXPECT_EQ(worker.ZoneToGo(), nullptr);
    EXPECT_FALSE(worker.HasStoredDocuments());

    // A lawyer in the office and a client whose procedure misses documents.
    auto& lawyers = game.Resolve<Lawyers::LawyersSystem>();
    Lawyers::LawyerController* lawyer = lawyers.CreateLawyerForDraft("SPIN_COMMON");
    ASSERT_NE(lawyer, nullptr);
    ASSERT_TRUE(lawyers.AddLawyer(*lawyer));
    lawyers.AssignLawyerToOffice(*lawyer, *office);
    Tamsel::Brovan::Clients::ClientController* client =
        game.Resolve<Tamsel::Brovan::Clients::IClientsSystem>().CreateClient("TRAFFIC");
    ASSERT_NE(client, nullptr);
    office->AssociateNewClient(*client);
    const auto missing = office->GetNeededDocuments();
    ASSERT_EQ(missing.size(), 1u);
    const std::int32_t needed = missing.at("PARALEGAL");
    ASSERT_GE(needed, 1);
    const std::int32_t before = stored();

    bool seenCarrying = false;
    bool bubbleShown = false;
    ASSERT_TRUE(play.RunUntil(
        [&] {
            seenCarrying = seenCarrying || worker.HasStoredDocuments();
            bubbleShown = bubbleShown || (worker.Bubble() && worker.Bubble()->IsActive());
            return office->GetNeededDocuments().empty();
        },
        PlayTest::Frames(120)));
    log.push_back("office misses nothing");
    EXPECT_TRUE(seenCarrying);
    EXPECT_TRUE(bubbleShown) << "the trolley's documents show over the worker";
    EXPECT_NE(storage->Bubble(), nullptr) << "the room shows what it keeps";
    EXPECT_EQ(statistics.GetInt("PARALEGAL_DELIVERED"), needed);
    EXPECT_EQ(office->StoredDocuments().at("PARALEGAL"), needed);
    // What it took left the room (the paralegal may have made more meanwhile).
    EXPECT_GE(stored() + needed, before);
    EXPECT_GE(statistics.GetInt("PARALEGAL_GENERATED"), before);

    // The trolley comes back empty and the worker waits at its booth again.
    ASSERT_TRUE(play.RunUntil([&] { return !worker.HasStoredDocuments(); }, PlayTest::Frames(60)));
    EXPECT_EQ(log, (Strings{"hired 1 paralegal, 1 worker", "storage holds 3", "office misses nothing"}));
}

} // namespace
