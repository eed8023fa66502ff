// The storage and delivery room menus played on the demo firm as the runner composes it (fixed frame time and
// seed), with their children out of order in a copy of the city where a test asks for it: the menus opened as a
// tap on the room opens them, their buttons tapped by name, what they show read off the canvas.

#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Rooms/DeliveryZoneMenu.h"
#include "Game/UI/Rooms/GeneratorZoneMenu.h"
#include "Game/UI/Rooms/Staff/StaffRoomMenus.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/IZoneMenus.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI {
namespace {

using Game::Testing::PlayTest;
using Platform::SceneManagement::SceneManager;
using Platform::UI::UITree;
using eRoomMenu = Zones::IZoneMenus::eRoomMenu;

// Widget paths in the tests are built by appending child names to these two, so a node renamed in
// the scene has to be renamed here too.
constexpr const char* STORAGE = "Canvas/UI/Menus/StorageRoomMenu";
constexpr const char* DELIVERY = "Canvas/UI/Menus/DeliveryRoomMenu";

// Depth first: an object is checked before its own children, and the first match in document order
// wins. The pointer leads into the given tree, so inserting into the array that holds the object
// can leave it dangling. Null when nothing matches.
nlohmann::json* FindObject(nlohmann::json& objects, const std::string& name) {
    for (auto& object : objects) {
        // The default lets objects without a name pass as "" where a plain lookup would fail.
        if (object.value("name", "") == name) return &object;
        if (object.contains("children"))
            if (nlohmann::json* found = FindObject(object["children"], name)) return found;
    }
    return nullptr;
}

// A copy of a child zone's view with another id and template, at another place in the room.
nlohmann::json ChildCopy(const nlohmann::json& child, const std::string& id, const std::string& templateId, float x) {
    // A JSON copy is deep, so the source child and everything below it stay as they are.
    nlohmann::json copy = child;
    copy["name"] = id;
    // Only x moves; the other coordinates stay those of the source child.
    copy["position"][0] = x;
    // The id and template are set on the zone view alone; the copy's other components keep the
    // source's values.
    for (auto& component : copy["components"])
        if (component["type"] == "BrovanZoneView") {
            component["id"] = id;
            component["templateId"] = templateId;
        }
    return copy;
}

// The city with the paralegal room's cubicles as 03, 01, then an archive cubicle with 02 below it, and the delivery
// room's booths as 02, 01: neither in template-id order nor, within a template, in id order.
std::optional<SceneManager::SceneText> ShuffledCity(std::string_view name) {
    // Only City01 is rewritten. A scene that could not be read, or one with another name, goes
    // back just as the data folder gave it.
    std::optional<SceneManager::SceneText> scene = SceneManager::FromDataFolder(name);
    if (!scene || name != "City01") return scene;
    nlohmann::json city = nlohmann::json::parse(scene->text);
    nlohmann::json& paralegal = (*FindObject(city["objects"], "Paralegal"))["children"];
    // Taken by value: the insert below shifts the array, and a reference to the cubicle inside it
    // would no longer be good.
    const nlohmann::json cubicle = *FindObject(paralegal, "ParalegalCubicle");
    // Inserted at the front, so 03 comes before the cubicle already in the room.
    paralegal.insert(paralegal.begin(), ChildCopy(cubicle, "PARALEGAL_CUBICLE_03", "PARALEGAL_CUBICLE", -2.5f));
    nlohmann::json archive = ChildCopy(cubicle, "ARCHIVE_CUBICLE_09", "ARCHIVE_CUBICLE", 3.0f);
    // This makes 02 a grandchild of the room rather than a child, and the storage case below still
    // expects a row for it.
    archive["children"].push_back(ChildCopy(cubicle, "PARALEGAL_CUBICLE_02", "PARALEGAL_CUBICLE", 0.0f));
    paralegal.push_back(archive);
    nlohmann::json& delivery = (*FindObject(city["objects"], "DeliveryRoom"))["children"];
    const auto booth = std::find_if(delivery.begin(), delivery.end(),
                                    [](const nlohmann::json& child) { return child["name"] == "DeliveryBooth"; });
    // Inserting at the found booth puts 02 just ahead of it. The copy is made before the insert
    // runs, so the iterator is still good when it is read.
    delivery.insert(booth, ChildCopy(*booth, "DELIVERY_BOOTH_02", "DELIVERY_BOOTH", 3.0f));
    // Only the text is replaced; whatever else the scene source filled in is kept.
    scene->text = city.dump();
    return scene;
}

// Each test gets a new fixture and so its own game. Start has to come first: the helpers go
// through the play test and the container, which are null until then. The play test is owned here,
// the container is only pointed to.
class StaffRoomMenusPlay : public ::testing::Test {
protected:
    // Returns nothing because the ASSERT macros can only be used in a void function; the container
    // is therefore left in a member.
    void Start(bool shuffled) {
        playing = std::make_unique<PlayTest>(PlayTest::Options{.seed = 11});
        // The source is swapped before the game starts, so that the city is loaded from the
        // shuffled text.
        if (shuffled) SceneManager::Of(Play().world()).SetSource(ShuffledCity);
        ASSERT_TRUE(Play().Start()) << Play().error();
        ASSERT_TRUE(Play().RunUntilInGame());
        game = Play().game();
        ASSERT_NE(game, nullptr);
    }

    PlayTest& Play() { return *playing; }
    // The id must be that of a zone in the loaded city: the result of Find is dereferenced
    // unchecked, and the cast to a reference throws if the zone is of another type.
    Brovan::Zones::BrovanZoneController& Zone(const std::string& id) {
        return dynamic_cast<Brovan::Zones::BrovanZoneController&>(
            *game->Resolve<Tamsel::Zones::IZonesSystem>().Find(id));
    }
    // HasBuild is asked first, so Build is not called on a zone that has none.
    bool Building(const std::string& id) { return Zone(id).HasBuild() && Zone(id).Build().IsBuilding(); }
    // Call it before tapping a button that costs money, so that the firm can pay the price.
    void AddMoney(double amount) {
        game->Resolve<Currency::ICurrencyService>().MoneyController()->AddAmount(amount, "Test", "", "");
    }
    // As a tap on the room in the city opens it.
    void Open(eRoomMenu menu, const std::string& room) {
        // The game runs on after the menu is shown, so callers read the canvas as it settles and
        // not in the middle of the opening.
        game->Resolve<Zones::IZoneMenus>().ShowMenu(menu, &Zone(room));
        Play().Run(60);
    }
    // The outcome is turned into text before the game runs on, so it tells of the tap itself.
    // Comparing it with "tapped goToButton" makes a failed assertion print what happened instead.
    std::string Tap(const std::string& path) {
        const std::string outcome = UITree::Tap(Play().world(), path).ToString();
        Play().Run(60);
        return outcome;
    }
    bool Shown(const std::string& path) { return UITree::IsShown(Play().world(), path); }
    std::string Text(const std::string& path) { return UITree::TextOf(Play().world(), path); }
    // An empty name stands for an empty menu stack, so a comparison fails readably where a null
    // would crash.
    std::string CurrentMenu() {
        BrovanMenu* current = game->Resolve<BrovanUISystem>().CurrentMenuInStack();
        return current ? current->name() : std::string();
    }

    std::unique_ptr<PlayTest> playing;
    Platform::DI::DiContainer* game = nullptr;
};

// Keeps the order of the menu's rows. A row without a zone gives "?", which shows up in the failed
// comparison and needs no null check in the tests.
template <class TMenu>
std::vector<std::string> RowZones(const TMenu& menu) {
    std::vector<std::string> ids;
    for (const auto& row : menu.Rows()) ids.push_back(row->Child() ? row->Child()->Model().id : "?");
    return ids;
}

// The rows' addresses, to tell whether the same objects come back. A set leaves their order out,
// since a pool may hand them out in another one.
template <class TMenu>
std::set<const void*> RowObjects(const TMenu& menu) {
    std::set<const void*> rows;
    for (const auto& row : menu.Rows()) rows.insert(row.Get());
    return rows;
}

// What differs between the two room menus, so that one test body can play both. The rows are the
// zone ids in the order the menu must show them.
struct RoomCase {
    const char* name;
    eRoomMenu menu;
    const char* room;
    const char* path;
    std::vector<std::string> rows;
    const char* childMenu;
    // Its rows are more than its view holds.
    bool scrolls;
};

// One pass for each menu: open it, follow a row to its zone's menu, change another zone meanwhile,
// come back, scroll down, close and reopen. The steps build on each other, as the changed level
// and the row objects noted early are used again further down.
TEST_F(StaffRoomMenusPlay, RowsByTemplateIdLeadToTheirZonesMenuAndComeBackRefreshedFromThePool) {
    Start(true);
    // The expected order is by template id, and within a template as the zones stand in the city.
    // So ARCHIVE_CUBICLE_09 leads although it was added last in the room, and the paralegal
    // cubicles follow as 03, 01, 02, not sorted by their own ids.
    const RoomCase cases[] = {
        {"storage room",
         eRoomMenu::STORAGE_ROOM,
         "PARALEGAL_STORAGE_01",
         STORAGE,
         {"ARCHIVE_CUBICLE_09", "PARALEGAL_CUBICLE_03", "PARALEGAL_CUBICLE_01", "PARALEGAL_CUBICLE_02"},
         "GeneratorZoneMenu",
         true},
        {"delivery room",
         eRoomMenu::DELIVERY_ROOM,
         "DELIVERY_ROOM_01",
         DELIVERY,
         {"DELIVERY_BOOTH_02", "DELIVERY_BOOTH_01"},
         "DeliveryZoneMenu",
         false},
    };
    // Expected titles and names are asked of this adapter, so the test checks which zone a label
    // shows and does not pin the wording.
    auto& zones = game->Resolve<Zones::UIZonesAdapter>();
    auto& storage = game->Resolve<StorageRoomMenu>();
    auto& delivery = game->Resolve<DeliveryRoomMenu>();
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool isStorage = c.menu == eRoomMenu::STORAGE_ROOM;
        // The two menus are separate types, so the case picks the template instance at each call.
        // Both lambdas read the rows anew every time, which lets them be compared before and after
        // a refresh.
        auto rowZones = [&] { return isStorage ? RowZones(storage) : RowZones(delivery); };
        auto rowObjects = [&] { return isStorage ? RowObjects(storage) : RowObjects(delivery); };
        // Below the container each row goes by its zone's id, so a row's path is this prefix plus
        // the id.
        const std::string rows = std::string(c.path) + "/content/scrollView/viewport/container/";

        Open(c.menu, c.room);
        ASSERT_EQ(CurrentMenu(), isStorage ? "StorageRoomMenu" : "DeliveryRoomMenu");
        EXPECT_EQ(Text(std::string(c.path) + "/content/titleLabel"), zones.GetZoneTitle(Zone(c.room)));
        EXPECT_EQ(Text(std::string(c.path) + "/content/descriptionWidget/zoneTitle"), zones.GetZoneName(Zone(c.room)));
        EXPECT_EQ(rowZones(), c.rows);
        for (const std::string& id : c.rows) {
            // Each row shows its own zone on its own parts.
            EXPECT_TRUE(Shown(rows + id)) << id;
            EXPECT_EQ(Text(rows + id + "/zoneNameLabel"), zones.GetZoneName(Zone(id))) << id;
        }
        // Noted while all the rows are in use; the reopened menu must show these very objects.
        const std::set<const void*> pooled = rowObjects();

        // Its go-to opens that zone's menu above; what changed there shows once the room menu has the focus again.
        const std::string first = c.rows.front();
        ASSERT_EQ(Tap(rows + first + "/goToButton"), "tapped goToButton");
        ASSERT_EQ(CurrentMenu(), c.childMenu);
        // The cast brings both branches to the same pointer type, which the conditional needs. The
        // addresses are compared, so the menu must hold the very zone of the tapped row and not
        // just one that looks like it.
        const auto* shown =
            isStorage ? static_cast<Tamsel::Zones::ZoneController*>(game->Resolve<GeneratorZoneMenuController>().Zone())
                      : game->Resolve<DeliveryZoneMenuController>().Zone();
        EXPECT_EQ(shown, &Zone(first));
        // The last row's zone is changed, not the one whose menu is open. Level 0 with no build
        // running makes it count as not built. The old level is kept to be put back.
        const std::int32_t level = Zone(c.rows.back()).Model().level;
        Zone(c.rows.back()).Model().level = 0;
        Tap(std::string("Canvas/UI/Menus/") + c.childMenu + "/content/closeButton");
        ASSERT_EQ(CurrentMenu(), isStorage ? "StorageRoomMenu" : "DeliveryRoomMenu");
        EXPECT_FALSE(Shown(rows + c.rows.back())) << "refreshed: a zone neither built nor building has no row";
        // Put back before the menu is reopened, as the full list of rows is expected there again.
        Zone(c.rows.back()).Model().level = level;

        // Closed scrolled down, reopened at the top with the same row objects.
        Platform::UI::ScrollRect& scroll = isStorage ? *storage.scrollRect : *delivery.scrollRect;
        // 0 is the bottom of the list and 1 the top. The position is checked only where the rows
        // overflow the view, since a list that fits has nothing to scroll.
        scroll.SetVerticalNormalizedPosition(0.0f);
        if (c.scrolls) {
            ASSERT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
        }
        Tap(std::string(c.path) + "/content/closeButton");
        EXPECT_TRUE(rowZones().empty()) << "the rows went back to the pool";
        // The second opening takes the same path as the first, so the order, the objects and the
        // scroll position can each be compared with it.
        Open(c.menu, c.room);
        EXPECT_EQ(rowZones(), c.rows);
        EXPECT_EQ(rowObjects(), pooled);
        if (c.scrolls) {
            EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
        }
        EXPECT_TRUE(Shown(rows + c.rows.back()));
        // Leaves the menu closed, so the next case starts without it on the stack.
        Tap(std::string(c.path) + "/content/closeButton");
    }
}

// Goes through the skills' port rather than the menu itself, to show that the two are connected.
TEST_F(StaffRoomMenusPlay, TheSkillsDeliveryRoomRefreshReachesTheDeliveryRoomMenu) {
    Start(false);
    Open(eRoomMenu::DELIVERY_ROOM, "DELIVERY_ROOM_01");
    const std::string row = std::string(DELIVERY) + "/content/scrollView/viewport/container/DELIVERY_BOOTH_01";
    ASSERT_TRUE(Shown(row));
    Zone("DELIVERY_BOOTH_01").Model().level = 0;
    // The game does not run between this call and the check below, so the row has to be gone by
    // the time the call returns.
    game->Resolve<Skills::ISkillsMenus>().RefreshDeliveryRoomMenu();
    EXPECT_FALSE(Shown(row)) << "refreshed at once";
    Zone("DELIVERY_BOOTH_01").Model().level = 1;
}

// Follows one level-up from the tap to its end: the rows and the construction panel must swap when
// the build starts and swap back when it is done.
TEST_F(StaffRoomMenusPlay, WhileTheRoomBuildsItsNextLevelTheConstructionStandsInPlaceOfTheRowsUntilTheBuildEnds) {
    Start(false);
    const std::string room = "PARALEGAL_STORAGE_01";
    const std::string content = std::string(STORAGE) + "/content/";
    AddMoney(5000);
    Open(eRoomMenu::STORAGE_ROOM, room);
    // Kept to check at the end that the build added exactly one level.
    const std::int32_t level = Zone(room).Model().level;
    // At the highest level there would be no extend button to tap, so the test stops here if the
    // demo firm has changed.
    ASSERT_LT(level, Zone(room).Model().Template().maxLevel) << "the demo's paralegal room can grow";
    EXPECT_TRUE(Shown(content + "scrollView"));
    EXPECT_FALSE(Shown(content + "underConstructionWidget"));
    EXPECT_EQ(Text(content + "descriptionWidget/levelLabel"),
              game->Resolve<Zones::UIZonesAdapter>().GetZoneCurrentLevelLabel(Zone(room)));

    ASSERT_EQ(Tap(content + "descriptionWidget/extendButtonWidget/extendPanel/extendButton"), "tapped extendButton");
    ASSERT_TRUE(Building(room));
    EXPECT_TRUE(Shown(content + "underConstructionWidget"));
    EXPECT_FALSE(Shown(content + "scrollView")) << "the rows hide";
    EXPECT_TRUE(Shown(content + "descriptionWidget/extendButtonWidget/extendingPanel"));

    // Stops as soon as the build is over; the bound makes a build that never ends fail the test
    // instead of hanging it.
    ASSERT_TRUE(Play().RunUntil([&] { return !Building(room); }, PlayTest::Frames(60)));
    // A little more time for the menu to take in the build's end before the canvas is read.
    Play().Run(2);
    EXPECT_EQ(Zone(room).Model().level, level + 1);
    EXPECT_TRUE(Shown(content + "scrollView")) << "the build's end refreshed the menu";
    EXPECT_FALSE(Shown(content + "underConstructionWidget"));
    EXPECT_TRUE(Shown(content + "scrollView/viewport/container/PARALEGAL_CUBICLE_01"));
    // The demo's room is one level short of its highest, so this single build reaches it and the
    // extend panel gives way to the one for the highest level.
    ASSERT_TRUE(Zone(room).IsAtMaxLevel());
    const std::string extend = content + "descriptionWidget/extendButtonWidget/";
    EXPECT_TRUE(Shown(extend + "maxLevelReachedPanel")) << "at its highest level";
    EXPECT_FALSE(Shown(extend + "extendPanel"));
    EXPECT_FALSE(game->Resolve<StorageRoomMenu>().descriptionWidget->extendButtonWidget->IsButtonInteractable());
}

// The archive is built through the service, as its menu is not open yet; the cubicle is then built
// from the menu's own offer. The steps depend on each other: the offer is checked only once the
// archive stands.
TEST_F(StaffRoomMenusPlay, OnceTheArchiveIsBuiltItsMenuOffersTheArchiveCubicleWhichThenBuilds) {
    Start(false);
    const std::string archive = "ARCHIVE_STORAGE_01";
    const std::string cubicle = "ARCHIVE_CUBICLE_01";
    const std::string container = std::string(STORAGE) + "/content/scrollView/viewport/container/";
    const std::string offer = container + "roomAvailableExtensionWidget";
    AddMoney(5000);
    ASSERT_FALSE(Zone(archive).IsBuilt());
    ASSERT_TRUE(game->Resolve<Zones::IBrovanZoneBuildService>().LevelUpZone(Zone(archive)));
    // Waits for both: the archive must count as built and have no build still running.
    ASSERT_TRUE(Play().RunUntil([&] { return Zone(archive).IsBuilt() && !Building(archive); }, PlayTest::Frames(60)));

    Open(eRoomMenu::STORAGE_ROOM, archive);
    ASSERT_EQ(CurrentMenu(), "StorageRoomMenu");
    ASSERT_TRUE(Shown(offer));
    // Checks the zone behind the offer by address, before the label and price that are drawn from
    // it.
    EXPECT_EQ(game->Resolve<StorageRoomMenu>().roomAvailableExtensionWidget->UnbuiltCubicle(), &Zone(cubicle));
    EXPECT_EQ(Text(offer + "/extensionDescLabel"), "1 more places to build");
    // The cost is asked for the level to be reached, which is 1 for a cubicle not built yet.
    EXPECT_EQ(game->Resolve<StorageRoomMenu>().roomAvailableExtensionWidget->extendButton->extendButton->Price(),
              Zone(cubicle).GetBuildMoneyCost(1))
        << "its first level's price";
    EXPECT_FALSE(Shown(container + cubicle)) << "a cubicle not built has no row";

    ASSERT_EQ(Tap(offer + "/extendButton/extendPanel/extendButton"), "tapped extendButton");
    // The tap has already let the game run on, so the cubicle must still be building after that.
    // Being built or building is enough for a row, which is why the offer goes and the row comes
    // at the same moment.
    EXPECT_TRUE(Building(cubicle));
    EXPECT_FALSE(Shown(offer)) << "nothing more to offer";
    EXPECT_TRUE(Shown(container + cubicle)) << "its row shows while it builds";
    ASSERT_TRUE(Play().RunUntil([&] { return Zone(cubicle).IsBuilt(); }, PlayTest::Frames(60)));
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
