// The zone events as the game answers them: the menu a tap opens, and the fan-out of a build's start and end
// in its order, on recording collaborators that write into one trace.
#include "Core/Game/Audio/ISoundService.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"
#include "Game/Zones/DefaultZoneMenus.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Season/Runtime/Testing/DoNothingSeasonPorts.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Tamsel::Brovan;
using Tamsel::Brovan::Zones::BrovanZoneController;
using Tamsel::Brovan::Zones::BrovanZonesConstants;
using Tamsel::Brovan::Zones::Testing::GameZoneTestContext;
using Strings = std::vector<std::string>;

// One instance is shared by reference among the recording collaborators, so a single vector keeps
// the order of calls across different objects, which separate logs could not show.
struct Trace {
    void operator()(const std::string& line) { lines.push_back(line); }
    Strings lines;
};

// A room that says when it refreshes its build indicator and upgrade marker.
class TracedRoom : public BrovanZoneController {
public:
    using BrovanZoneController::BrovanZoneController;
    // The pointer is null until Firm::Traced() sets it, so a call made while the room is being
    // created leaves no line. Neither override calls its base, so the real indicator and marker
    // work does not run in these tests.
    void RefreshBuildIndicator() override {
        if (trace) (*trace)(Model().id + " indicator");
    }
    void CheckUpgradableZoneView() override {
        if (trace) (*trace)(Model().id + " marker");
    }
    Trace* trace = nullptr;
};

struct Menus : Game::Zones::DefaultZoneMenus {
    explicit Menus(Trace& trace) : trace(trace) {}
    // The base runs first because the traced line is taken from shown.back(): the base has to
    // append its entry before it can be copied into the shared trace, as in "refresh RECEPTION"
    // becoming "menus refresh RECEPTION".
    void TryRefresh(eRoomMenu menu) override {
        DefaultZoneMenus::TryRefresh(menu);
        trace("menus " + shown.back());
    }
    Trace& trace;
};

struct RequirementMenu : Game::UI::IBrovanMenu, Game::UI::IRequirementDependencyResolveEventListener {
    RequirementMenu(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void OnRequirementFinish() override { trace(name + " requirement"); }
    Trace& trace;
    std::string name;
};
struct LevelMenu : RequirementMenu, Game::UI::IZoneLevelWidgetEventsListener {
    using RequirementMenu::RequirementMenu;
    void OnZoneLevelUp() override { trace(name + " level up"); }
};
struct Stack : Game::UI::IBrovanMenuStack {
    bool IsMenuStackEmpty() const override { return open.empty(); }
    void NotifyTopMenuImproveLevelUp() override {}
    std::vector<Game::UI::IBrovanMenu*> OpenMenus() const override { return open; }
    // Not owned: the tests put addresses of their own locals here, and the order of the vector is
    // the order handed to the caller, top menu first in the fan-out test.
    std::vector<Game::UI::IBrovanMenu*> open;
};

struct Hub : Events::Testing::QuietGameplayEvents {
    explicit Hub(Trace& trace) : trace(trace) {}
    void OnZoneBuildStarted(const Tamsel::Zones::ZoneController& zone) override {
        trace("hub started " + zone.Model().id);
    }
    void OnZoneBuildFinished(const Tamsel::Zones::ZoneController& zone) override {
        trace("hub finished " + zone.Model().id);
    }
    Trace& trace;
};

// One object stands in for three services and is bound once under each interface in Firm. Only the
// quest refresh, the sound and the save write to the trace; the rest do nothing or return fixed
// values.
struct Others : Quests::IBrovanQuestSystem, Tamsel::Core::Audio::ISoundService, Game::IGameSaver {
    explicit Others(Trace& trace) : trace(trace) {}
    void Initialize(const std::vector<std::string>&) override {}
    void RefreshActiveQuestGroup() override { trace("quests refresh"); }
    void Dispose() override {}
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1; }
    void PlaySound(const std::string& name) override { trace("sound " + name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    void SaveGame(bool) override { trace("save"); }
    Trace& trace;
};

struct PendingSeason : Tamsel::Brovan::Season::Testing::DoNothingSeasonPorts, Tamsel::Brovan::Season::SeasonController {
    explicit PendingSeason(Trace& trace) : SeasonController(MakeModel(), MakePorts()), trace(trace) {}
    // Records the attempt and refuses it. The model is left untouched, so the season stays
    // unstamped until a test writes startTimestamp itself.
    bool TryStartSeason(bool) override {
        trace("season start");
        return false;
    }
    Trace& trace;
};
struct Seasons : Tamsel::Brovan::Season::Testing::DoNothingSeasonsSystem {
    explicit Seasons(Trace& trace) : season(trace) {}
    bool HasSeason() const override { return true; }
    Tamsel::Brovan::Season::SeasonController* CurrentSeason() const override {
        // The interface asks for a mutable controller from a const method, where the member is
        // const. Casting that away is well defined because Firm holds its Seasons as a non-const
        // object.
        return const_cast<PendingSeason*>(&season);
    }
    PendingSeason season;
};

struct Teams : Tamsel::Brovan::Builders::IBuildersService {
    explicit Teams(Trace& trace) : trace(trace) {}
    int MaxBuilders() const override { return 4; }
    std::vector<Tamsel::Brovan::Builders::BuilderController*> Builders() const override { return {}; }
    std::vector<Tamsel::Brovan::Builders::BuilderController*> IdleBuilders() const override { return {}; }
    Tamsel::Brovan::Builders::BuilderController* AnyIdle() const override { return nullptr; }
    bool ThereIsAnyIdle() const override { return false; }
    std::vector<Tamsel::Brovan::Builders::BuilderController*> BusyBuilders() const override { return {}; }
    bool HasMaxBuilders() const override { return false; }
    void Initialize() override {}
    void StartService() override {}
    Tamsel::Brovan::Builders::BuilderController* CreateBuilder(const std::string&) override { return nullptr; }
    bool PutToWork(Tamsel::Brovan::Builders::BuilderController*, Tamsel::Zones::ZoneController&) override {
        return false;
    }
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController& zone) override {
        trace("builders release " + zone.Model().id);
        return true;
    }
    bool AreEnoughBuildersIdle(int) const override { return false; }
    void Dispose() override {}
    Trace& trace;
};

struct Firm {
    Firm()
        : world([this](Platform::DI::DiContainer& c) {
              c.Bind<Game::Zones::IZoneMenus>().FromInstance(menus);
              c.Bind<Game::Zones::UIZonesAdapter>().AsSingle();
              c.Bind<Game::UI::IBrovanMenuStack>().FromInstance(stack);
              c.Bind<Events::IGameplayEventsListener>().FromInstance(hub);
              c.Bind<Quests::IBrovanQuestSystem>().FromInstance(others);
              c.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(others);
              c.Bind<Game::IGameSaver>().FromInstance(others);
              c.Bind<Tamsel::Brovan::Season::ISeasonsSystem>().FromInstance(seasons);
              c.Bind<Tamsel::Brovan::Builders::IBuildersService>().FromInstance(builders);
          }) {
        // The names must match the controllerType written into a row, "Traced" being the one that
        // Firm::Traced() uses. Kinds are registered before a test can create a zone.
        world.kinds.AddController<TracedRoom>("Traced");
        world.kinds.AddController<Game::Zones::ReceptionController>(BrovanZonesConstants::RECEPTION_TYPE);
    }
    TracedRoom& Traced(const std::string& id, std::int32_t level = 1) {
        // The kind goes into the row before the zone is created, since it decides which controller
        // type comes out. If that were not a TracedRoom, the reference form of dynamic_cast would
        // throw std::bad_cast.
        world.Row(id, 3).controllerType = "Traced";
        auto& room = dynamic_cast<TracedRoom&>(world.Zone(id, id, level));
        room.trace = &trace;
        return room;
    }

    // Members are built in this order: the trace comes first because the collaborators keep
    // references to it, the collaborators precede world because its binding callback hands them to
    // the container, and the proxy comes last because it takes that container. Destruction runs
    // the other way, so nothing bound disappears before the proxy and the world.
    Trace trace;
    Menus menus{trace};
    Stack stack;
    Hub hub{trace};
    Others others{trace};
    Seasons seasons{trace};
    Teams builders{trace};
    GameZoneTestContext world;
    Game::Zones::BrovanZonesEventsListenerProxy proxy{world.zones.container};
};

// Two rooms separate what reaches every traced room from what reaches only the finished one: both
// refresh their indicator, but only OFFICE refreshes its marker. The comparison covers the whole
// trace, so an extra, missing or swapped call fails it, and the save has to come last.
TEST(BrovanZonesEventsListenerProxy, AFinishedBuildFansOutInItsOrder) {
    Firm firm;
    TracedRoom& office = firm.Traced("OFFICE");
    firm.Traced("HALL");
    RequirementMenu below(firm.trace, "build menu");
    LevelMenu top(firm.trace, "room menu");
    firm.stack.open = {&top, &below};

    firm.proxy.OnZoneBuildFinished(office);
    EXPECT_EQ(
        firm.trace.lines,
        Strings({"menus refresh STORAGE_ROOM", "menus refresh RECEPTION", "menus refresh OFFICE_ROOM",
                 "menus refresh GENERATOR_ZONE", "menus refresh DELIVERY_ROOM", "menus refresh DELIVERY_ZONE",
                 "menus refresh MANAGEMENT_ROOM", "room menu requirement", "build menu requirement", "OFFICE indicator",
                 "HALL indicator", "hub finished OFFICE", "quests refresh", "sound ui_mainzone_finish_build",
                 "builders release OFFICE", "OFFICE marker", "season start", "save"}));

    // A season stamped already, even in this very second, is not started again; a build's start is heard,
    // sounded and saved.
    firm.trace.lines.clear();
    firm.seasons.season.SharedModel()->startTimestamp = 5;
    firm.proxy.OnZoneBuildFinished(office);
    EXPECT_EQ(std::count(firm.trace.lines.begin(), firm.trace.lines.end(), "season start"), 0);
    firm.trace.lines.clear();
    firm.proxy.OnZoneBuildStarted(office);
    // The two menus are still on the stack, yet the exact list has no menu, quest or builder line:
    // those belong to a build's end.
    EXPECT_EQ(firm.trace.lines, Strings({"hub started OFFICE", "sound ui_mainzone_start_build", "save"}));
}

TEST(BrovanZonesEventsListenerProxy, AFinishedCubicleLetsItsUnbuiltSiblingsShowLevelZero) {
    Firm firm;
    firm.world.Row("ROW", 3);
    firm.world.Row("CUBICLE", 3).controllerType = BrovanZonesConstants::CUBICLE_TYPE;
    BrovanZoneController& row = firm.world.Zone("ROW", "ROW", 1);
    BrovanZoneController& first = firm.world.Zone("CUBICLE_1", "CUBICLE", 1);
    firm.world.Zone("CUBICLE_2", "CUBICLE", 0);
    row.Hierarchy().Add(&first);
    row.Hierarchy().Add(firm.world.zones.zones().Find("CUBICLE_2"));
    // This is the zone context's own trace, not Firm::trace. It is emptied after the setup so that
    // only what the finished build causes is examined.
    firm.world.zones.trace.lines.clear();

    firm.proxy.OnZoneBuildFinished(first);
    Strings shown;
    for (const std::string& line : firm.world.zones.trace.lines)
        if (line.find("ShowLevel") != std::string::npos) shown.push_back(line);
    // ROW and CUBICLE_1 are at level 1 and must give no ShowLevel line; the sibling at level 0
    // gives exactly one.
    EXPECT_EQ(shown, Strings({"CUBICLE_2 ShowLevel 0"}));
}

TEST(BrovanZonesEventsListenerProxy, ATapOpensTheMenuOfTheRoomOrTheBuildMenu) {
    struct Case {
        const char* controllerType;
        const char* zoneType;
        std::int32_t level;
        Strings shown;
    };
    // The same office opens the build menu at level 0 and its own menu at level 1. Rows with an
    // empty zoneType are told apart by controllerType, and rows with an empty controllerType by
    // zoneType. The two Reception rows differ in controllerType alone, and without it the entry
    // ends in a dash instead of the zone's id.
    const std::vector<Case> cases = {
        {"OfficeRoom", "", 0, {"menu BUILD ZONE"}},
        {"OfficeRoom", "", 1, {"menu OFFICE_ROOM ZONE"}},
        {"StorageRoom", "", 1, {"menu STORAGE_ROOM ZONE"}},
        {"", "DeliveryRoom", 1, {"menu DELIVERY_ROOM ZONE"}},
        {"Reception", "Reception", 1, {"menu RECEPTION ZONE"}},
        {"", "Reception", 1, {"menu RECEPTION -"}},
        {"", "MoneyVault", 1, {"menu MANAGEMENT_ROOM ZONE"}},
        {"", "MeetingRoom", 1, {}},
        {"", "Archive", 1, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.controllerType) + "/" + each.zoneType + " at " + std::to_string(each.level));
        // A new firm for each case keeps shown down to the one tap, so an empty expectation really
        // means that no menu opened.
        Firm firm;
        Zones::BrovanZoneStaticModel& row = firm.world.Row("ZONE", 3);
        row.controllerType = each.controllerType;
        row.zoneType = each.zoneType;
        firm.proxy.OnZoneClicked(firm.world.Zone("ZONE", "ZONE", each.level));
        EXPECT_EQ(firm.menus.shown, each.shown);
    }
}

} // namespace
