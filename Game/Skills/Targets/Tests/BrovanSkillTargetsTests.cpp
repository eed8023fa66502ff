// The instant skills' targets in the firm: which storage room receives the documents, which office is completed,
// and the clients that need marketing.
#include "Game/Skills/Targets/BrovanSkillTargets.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Brovan;
using Game::Zones::StorageRoomController;

// A zones composition with rows for two storage rooms and one office, and the targets under test
// looking into the same container. It binds no marketing, which the SpawnClients check relies on.
struct Firm {
    Firm() {
        Game::Zones::BrovanZonesGameInstaller::AddKinds(t.kinds);
        for (const char* document : {"PARALEGAL", "ARCHIVE"}) {
            Zones::BrovanZoneStaticModel& room = t.Row(document, 2);
            room.controllerType = "StorageRoom";
            room.documentId = document;
            // Ten is the limit the first test fills, so that five more must go past it.
            room.capacity = {10};
        }
        Zones::BrovanZoneStaticModel& office = t.Row("OFFICE", 2);
        office.controllerType = "OfficeRoom";
        office.procedureType = "TRAFFIC";
    }
    // The cast is to a reference, so a row of another kind throws std::bad_cast instead of handing
    // back a null room.
    StorageRoomController& Room(const std::string& id, const std::string& row, std::int32_t level) {
        return dynamic_cast<StorageRoomController&>(t.Zone(id, row, level));
    }
    std::int32_t Held(const StorageRoomController& room) const { return room.Storage().GetTotalStoredElements(); }

    Zones::Testing::GameZoneTestContext t;
    // Declared after the context because it takes the context's container when it is constructed.
    Game::Skills::BrovanSkillTargets targets{t.zones.container};
};

TEST(BrovanSkillTargets, TheFirstBuiltRoomOfTheDocumentReceivesThemPastItsCapacity) {
    Firm firm;
    StorageRoomController& unbuilt = firm.Room("PARALEGAL_01", "PARALEGAL", 0);
    StorageRoomController& built = firm.Room("PARALEGAL_02", "PARALEGAL", 1);
    StorageRoomController& archive = firm.Room("ARCHIVE_01", "ARCHIVE", 1);
    // Filling the room to 10 of 10 first means the 15 expected below can only come from ignoring
    // the capacity.
    built.AddElementWithoutRestrictions("PARALEGAL", 10);
    ASSERT_TRUE(built.IsFull());

    EXPECT_TRUE(firm.targets.AddDocumentsPastCapacity("PARALEGAL", 5));
    EXPECT_EQ(firm.Held(built), 15);
    EXPECT_EQ(firm.Held(unbuilt), 0);
    EXPECT_EQ(firm.Held(archive), 0);

    struct Case {
        const char* document;
        std::int32_t amount;
    };
    // One document that no room holds, then a zero and a negative amount for a room that exists;
    // the 15 checked afterwards shows that none of them changed it.
    for (const Case& c : {Case{"DETECTIVE", 5}, Case{"PARALEGAL", 0}, Case{"PARALEGAL", -3}}) {
        SCOPED_TRACE(std::string(c.document) + " " + std::to_string(c.amount));
        EXPECT_FALSE(firm.targets.AddDocumentsPastCapacity(c.document, c.amount));
    }
    EXPECT_EQ(firm.Held(built), 15);
}

TEST(BrovanSkillTargets, OnlyTheBuiltOfficeOfTheMenusZoneIsCompletedAndClientsNeedMarketing) {
    Firm firm;
    firm.t.Zone("OFFICE_01", "OFFICE", 1);
    firm.t.Zone("OFFICE_02", "OFFICE", 0);
    firm.Room("PARALEGAL_01", "PARALEGAL", 1);

    // Level 1 counts as built and level 0 does not, so two offices of the same row give opposite
    // answers.
    EXPECT_TRUE(firm.targets.CompleteEntireOffice("OFFICE_01"));
    EXPECT_FALSE(firm.targets.CompleteEntireOffice("OFFICE_02")) << "not built";
    EXPECT_FALSE(firm.targets.CompleteEntireOffice("PARALEGAL_01")) << "no office";
    EXPECT_FALSE(firm.targets.CompleteEntireOffice("")) << "a menu opened for no zone";
    EXPECT_FALSE(firm.targets.SpawnClients("TRAFFIC", 3)) << "no marketing in this composition";
}

} // namespace
