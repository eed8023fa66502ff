/*
 * Sets up a meeting room that tests can drive without the real clients, save or event services.
 * The constructor extends the staff's firm: it adds the case, builds the cases system in its own
 * container, shares that system with the zones' container and then installs the room's kind and
 * bindings. Room makes or finds the zone, Ready investigates its case, and Bubble reads the
 * result, while the recorders keep plain strings for tests to compare. The destructor takes the
 * room out before the recorders and cases are destroyed.
 */
#pragma once

// A firm with a meeting room (the staff's firm, a partner row, the case bubble's template), the special case
// "SPC_01_A" of ten clues, six of them for the first trial, and special clients, saves and gameplay events that
// note what they are told.

#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/Ports/ICaseClientsService.h"
#include "Game/Employees/Tests/StaffFirm.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Zones/MeetingRoom/BrovanZoneCaseBubbleSubController.h"
#include "Game/Zones/MeetingRoom/BrovanZoneSpecialCaseSubController.h"
#include "Game/Zones/MeetingRoom/CaseBubbleView.h"
#include "Game/Zones/MeetingRoom/MeetingRoomController.h"
#include "Game/Zones/MeetingRoom/MeetingRoomInstaller.h"
#include "Modules/Cases/Runtime/Tests/CasesFixture.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"
#include "Platform/DI/DiContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Zones::Testing {

using Tamsel::Brovan::Game::Cases::BrovanCasesSystem;
using Tamsel::Brovan::Game::Cases::CaseClientPersistentModel;
using Tamsel::Brovan::Game::Cases::ICaseClient;
using Strings = std::vector<std::string>;

// Special clients that note what they are told.
struct Clients : Tamsel::Brovan::Game::Cases::ICaseClientsService {
    // Keeps a reference to the Clients that made it, so its notes outlive the client itself and
    // can still be read after a case is disposed.
    struct Client : ICaseClient {
        Client(Clients& all, int id) : all(all), id(id) {}
        std::int32_t PeopleId() const override { return id; }
        std::int32_t VisualId() const override { return record.visualId; }
        std::int32_t NameId() const override { return record.nameId; }
        void AssignSpecificVisualAndName(std::int32_t visual, std::int32_t name) override {
            record.visualId = visual;
            record.nameId = name;
        }
        void SpawnInWorld() override {}
        bool IsInWorld() const override { return true; }
        void SendEvent(std::string_view event) override {
            // Noted as id, space, event: client 1 told DISPOSE leaves "1 DISPOSE".
            all.events.push_back(std::to_string(id) + " " + std::string(event));
        }
        CaseClientPersistentModel GeneratePersistentData() const override { return record; }
        void LoadPersistentData(const CaseClientPersistentModel& saved) override { record = saved; }
        Clients& all;
        int id;
        CaseClientPersistentModel record;
    };
    std::unique_ptr<ICaseClient> CreateController(const std::string&) override {
        // Raised before use, so the first client has id 1 and made is also the number of clients
        // created so far.
        return std::make_unique<Client>(*this, ++made);
    }
    // Noted apart from DISPOSE, as "1 removed", so a test comparing the whole list would notice a
    // removal it did not expect.
    void Remove(ICaseClient& client) override { events.push_back(std::to_string(client.PeopleId()) + " removed"); }
    int made = 0;
    Strings events;
};

struct Saves : Tamsel::Brovan::Game::IGameSaver {
    void SaveGame(bool forced) override { saves.push_back(forced ? "forced" : "plain"); }
    Strings saves;
};

struct Events : Tamsel::Brovan::Events::Testing::QuietGameplayEvents {
    void OnSpecialCaseCreated() override { heard.push_back("case created"); }
    void OnCaseCompleted() override { heard.push_back("case completed"); }
    Strings heard;
};

struct Firm : Tamsel::Brovan::Game::Employees::Testing::StaffFirm {
    Firm() {
        cases.rows.AddCase("SPC_01_A", Tamsel::Brovan::Cases::Tests::ClueIds(10), 6);
        // Bound before the cases system is resolved below, so that the system can find its clients
        // service.
        cases.container.Bind<Tamsel::Brovan::Game::Cases::ICaseClientsService>().FromInstance(clients);
        cases.container.Bind<BrovanCasesSystem>().AsSingle();
        Platform::DI::DiContainer& c = t.zones.container;
        c.Bind<Platform::Engine::World>().FromInstance(people.world);
        // The instance made by the cases' container is handed on, so rooms and test fixtures work
        // on one cases system rather than two.
        c.Bind<BrovanCasesSystem>().FromInstance(cases.container.Resolve<BrovanCasesSystem>());
        c.Bind<Tamsel::Brovan::Game::IGameSaver>().FromInstance(saves);
        c.Bind<Tamsel::Brovan::Events::IGameplayEventsListener>().FromInstance(events);
        c.Bind<Tamsel::Brovan::Flags::IFlagsProviderService>().FromInstance(flags);
        auto& bubbleTemplate = people.world.CreateObject("CaseBubble");
        // Made as children of the template, which is what lets the "CaseBubble/Court" style paths
        // below find them.
        for (const char* alert : {"Court", "Document", "Folder", "Lawyer"})
            people.world.CreateObject(alert, &bubbleTemplate);
        auto& view = bubbleTemplate.AddComponent<CaseBubbleView>();
        view.alertCourt = people.world.Find("CaseBubble/Court");
        view.alertDocument = people.world.Find("CaseBubble/Document");
        view.alertFolder = people.world.Find("CaseBubble/Folder");
        view.alertLawyer = people.world.Find("CaseBubble/Lawyer");
        MeetingRoomInstaller::AddKind(t.kinds);
        // The template view and the "Common" parent are passed in here; the first test finds the
        // pool's container under "Common".
        MeetingRoomInstaller::InstallBindings(c, &view, &people.world.CreateObject("Common"));
        Tamsel::Brovan::Zones::BrovanZoneStaticModel& row = t.Row("MEETING_ROOM", 1);
        row.controllerType = "MeetingRoom";
        row.zoneType = "MeetingRoom";
        row.workerType = "GUARD";
    }
    // The room and its case go while the cases and clients they use are still here.
    ~Firm() {
        // The zones belong to the base class, which is destroyed after the members below. Left to
        // that, the room would still hold its case when cases, clients and events were already
        // gone.
        if (t.zones.zones().Find("MEETING_ROOM_01")) t.zones.zones().Remove("MEETING_ROOM_01");
    }
    MeetingRoomController& Room(std::int32_t level = 1) {
        return dynamic_cast<MeetingRoomController&>(t.Zone("MEETING_ROOM_01", "MEETING_ROOM", level));
    }
    // NONE stands for no current bubble, so a test can compare states without testing for null
    // first.
    CaseBubbleView::STATE Bubble(MeetingRoomController& room) {
        CaseBubbleView* bubble = room.Bubble()->CurrentBubble();
        return bubble ? bubble->CurrentState : CaseBubbleView::STATE::NONE;
    }
    void Ready(MeetingRoomController& room) {
        // Six steps match the six clues of the first trial. The four left of the ten belong to the
        // last trial, and tests investigate those themselves.
        for (int i = 0; i < 6; ++i) room.Case()->InvestigateInstantly();
    }

    Tamsel::Brovan::Cases::Tests::CasesFixture cases;
    Clients clients;
    Saves saves;
    Events events;
    Tamsel::Brovan::Flags::FlagsProviderService flags;
};

} // namespace Tamsel::Brovan::Game::Zones::Testing
