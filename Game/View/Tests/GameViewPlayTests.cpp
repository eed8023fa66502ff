// The loopback page's routes on the composed game (fixed frame time and seed): each request is answered by the
// frames the test steps, as the runner's main loop would answer it. Only the sockets wait on the wall clock,
// bounded.

#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/Build/BrovanZoneMenus.h"
#include "Game/View/GameView.h"
#include "Game/Zones/IZoneMenus.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITree.h"
#include "Platform/View/LoopbackPage.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::View {
namespace {

using Game::Testing::PlayTest;
using nlohmann::json;
using Platform::View::LoopbackPage;
using namespace std::chrono_literals;

// The same id serves twice: as the label of the office's box in the snapshot and as the id of the
// zone that the tap opens.
constexpr const char* OFFICE = "TRAFFIC_OFFICE_01";
constexpr const char* SHOP_BUTTON = "Canvas/UI/MainMenu/bottomContent/shopButton";
constexpr const char* SHOP_MENU = "Canvas/UI/Menus/ShopMenu";

// The game is shared by the whole suite, while the page and the view are made anew for each test.
// What a test does to the game therefore carries over to the next: the office test needs the shop
// closed again before it looks for the city's boxes.
class GameViewPlay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The fixed seed makes the composed game come out the same on each run.
        play = std::make_unique<PlayTest>(PlayTest::Options{.seed = 5});
        ASSERT_TRUE(play->Start()) << play->error();
        ASSERT_TRUE(play->RunUntilInGame());
        play->Run(120);
    }
    static void TearDownTestSuite() { play.reset(); }

    // Port 0 lets the system pick a free port, which Ask reads back through page->port(). The page
    // comes first because the view is built on a reference to it.
    void SetUp() override {
        ASSERT_NE(play, nullptr);
        std::string error;
        page = LoopbackPage::Start({.port = 0, .folder = Platform::Engine::Application::dataPath() / "View"}, error);
        ASSERT_NE(page, nullptr) << error;
        // The view gets a function instead of the context itself, so it asks for the game scene's
        // container anew whenever it needs it.
        view = std::make_unique<GameView>(play->world(), *page, [] { return play->game(); });
    }
    // Reverse order of SetUp: the view refers to the page, so it has to go first.
    void TearDown() override {
        view.reset();
        page.reset();
    }

    // A request on a thread of its own, answered by the frames stepped here.
    httplib::Result Ask(const std::string& method, const std::string& path, const std::string& body = "",
                        const std::string& host = "") {
        // The client call blocks until the answer arrives, and the answer is made by frames
        // stepped on this thread, so a call made here directly would wait on itself. Capturing by
        // reference holds because the future is waited for before this function returns.
        auto asked = std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", page->port());
            httplib::Headers headers;
            // Without this header the client fills in the Host of its own connection; a given one
            // takes its place and poses as a request meant for another host.
            if (!host.empty()) headers.emplace("Host", host);
            return method == "GET" ? client.Get(path.c_str(), headers)
                                   : client.Post(path.c_str(), headers, body, "application/json");
        });
        // A refused request never reaches the game; once one has, frames step until it is answered (the page's
        // own bound answers it if the game does not).
        bool reached = false;
        // The zero wait only polls the future. Until a request arrives, the pause of up to 10 ms
        // in WaitForRequest keeps the loop from spinning.
        while (asked.wait_for(0s) != std::future_status::ready)
            if (reached || page->WaitForRequest(10ms)) {
                // Stays set, since one request can need several frames: a tap is pressed in one,
                // released in a later one and only then answered. From here on each turn steps a
                // frame without waiting for another request.
                reached = true;
                play->Run(1);
            }
        return asked.get();
    }
    std::string WithToken(const std::string& route) const { return route + "?token=" + page->token(); }

    // A failed connection or a status other than 200 gives a null JSON value, which the
    // is_object() check of the first test turns into a failure.
    json Snapshot() {
        const httplib::Result result = Ask("GET", WithToken("/snapshot"));
        if (!result || result->status != 200) return json();
        return json::parse(result->body);
    }
    // Returns once the finger has been lifted again, because the tap is answered only after its
    // release. The result is null JSON on failure, which equals none of the expected answers.
    json Tap(float x, float y) {
        const httplib::Result result = Ask("POST", WithToken("/tap"), json{{"x", x}, {"y", y}}.dump());
        return result && result->status == 200 ? json::parse(result->body) : json();
    }
    // Finds a drawn element by its full path. An empty result means that the snapshot did not draw
    // it, which is how the tests tell a closed menu from an open one.
    static std::optional<json> Drawn(const json& snapshot, const std::string& path) {
        for (const json& item : snapshot["ui"])
            if (item["path"] == path) return item;
        return std::nullopt;
    }
    // A rect is [x, y, width, height]: [100, 200, 50, 20] has its centre at (125, 210).
    static std::pair<float, float> Centre(const json& rect) {
        return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
    }

    static inline std::unique_ptr<PlayTest> play;
    std::unique_ptr<LoopbackPage> page;
    std::unique_ptr<GameView> view;
};

TEST_F(GameViewPlay, TheSnapshotDrawsTheHudsButtonsWithTheirBoxesOverTheCity) {
    const json snapshot = Snapshot();
    ASSERT_TRUE(snapshot.is_object());
    EXPECT_EQ(snapshot["screen"], (json{{"width", 1080}, {"height", 1920}}));
    const std::optional<json> shop = Drawn(snapshot, SHOP_BUTTON);
    ASSERT_TRUE(shop) << "the HUD's shop button is drawn";
    EXPECT_EQ((*shop)["kind"], "ButtonBase") << "the game's button";
    EXPECT_EQ((*shop)["interactable"], true);
    // The live rect is read after the snapshot was answered, so the exact comparison relies on the
    // button standing still in the frames between.
    const Platform::Engine::Rect rect = Platform::UI::UITree::Find(play->world(), SHOP_BUTTON)
                                            ->GetComponent<Platform::UI::RectTransform>()
                                            ->worldRect();
    EXPECT_EQ((*shop)["rect"], json::array({rect.x, rect.y, rect.width, rect.height}));

    bool office = false;
    for (const json& box : snapshot["city"]["boxes"]) {
        // Labels of other boxes are passed over. If several carried this one, each would need a
        // width above zero and the last would decide the zone check.
        if (box["label"] != std::string(OFFICE)) continue;
        office = box["zone"] == true;
        EXPECT_GT(box["rect"][2].get<float>(), 0.0f);
    }
    EXPECT_TRUE(office) << "the office's box, projected";
    ASSERT_FALSE(snapshot["city"]["people"].empty()) << "the partner at least";
    for (const json& person : snapshot["city"]["people"]) {
        EXPECT_TRUE(person["label"].is_string());
        EXPECT_EQ(person["point"].size(), 2u);
    }
}

TEST_F(GameViewPlay, ATapAtTheShopButtonsCentreShowsTheShopAndTheBackKeyClosesIt) {
    const std::optional<json> shop = Drawn(Snapshot(), SHOP_BUTTON);
    ASSERT_TRUE(shop);
    // Makes sure the menu is closed beforehand, so that finding it after the tap proves the tap
    // opened it.
    EXPECT_FALSE(Drawn(Snapshot(), SHOP_MENU));
    const auto [x, y] = Centre((*shop)["rect"]);
    // The answer names the element by its own name, the last part of the path in SHOP_BUTTON.
    EXPECT_EQ(Tap(x, y), (json{{"ui", "shopButton"}}));
    // The tap's answer says only what was hit; these frames give the menu time to open before it
    // is looked for.
    play->Run(60);
    const json opened = Snapshot();
    EXPECT_TRUE(Drawn(opened, SHOP_MENU)) << "the next snapshot shows the shop";

    const httplib::Result back = Ask("POST", WithToken("/back"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->status, 200);
    play->Run(60);
    EXPECT_FALSE(Drawn(Snapshot(), SHOP_MENU)) << "Escape is the back key";
}

TEST_F(GameViewPlay, ATapOnAnOfficesDrawnBoxReachesItsOpener) {
    // The cast to a reference throws if another class is bound to the interface, which ends the
    // test before any tap.
    auto& menus = dynamic_cast<UI::BrovanZoneMenus&>(play->game()->Resolve<Zones::IZoneMenus>());
    std::vector<std::string> opened;
    // Replaces the opener of office rooms with one that records the zone's id, so the test sees
    // which zone was reached without a menu being opened by it.
    menus.SetOpener(Zones::IZoneMenus::eRoomMenu::OFFICE_ROOM,
                    [&opened](Tamsel::Zones::ZoneController* zone) { opened.push_back(zone->Model().id); });
    std::optional<json> office;
    const json snapshot = Snapshot();
    for (const json& box : snapshot["city"]["boxes"])
        if (box["label"] == std::string(OFFICE)) office = box;
    ASSERT_TRUE(office) << "the city's camera is back once the shop has closed";
    const auto [x, y] = Centre((*office)["rect"]);
    // A null "ui" is the city's case: nothing of the UI lay on top at that point.
    EXPECT_EQ(Tap(x, y), (json{{"ui", nullptr}})) << "the UI left it to the city";
    // No frames are stepped between the answer and this check, so the opener must have run,
    // exactly once, by the time the tap is answered.
    EXPECT_EQ(opened, std::vector<std::string>{OFFICE});
}

TEST_F(GameViewPlay, RefusesAnotherHostAWrongOrMissingTokenAndATapOffTheScreen) {
    std::string wrong = page->token();
    // Changes just the first character and keeps the length: a leading '0' becomes '1', anything
    // else becomes '0', so the result always differs from the real token.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    // Each refused case has one thing wrong, so its status shows which check caught it: 403 for
    // the host or the token, 400 for a body that is off the screen, incomplete or not JSON. The
    // tap without a token has a valid body for that reason. The last case shows that the page
    // itself is served with the right token.
    struct Case {
        std::string method, path, body, host;
        int status;
    } cases[] = {
        {"GET", "/snapshot", "", "", 403},
        {"GET", "/snapshot?token=" + wrong, "", "", 403},
        {"GET", WithToken("/snapshot"), "", "example.com", 403},
        {"POST", "/tap", R"({"x":10,"y":10})", "", 403},
        {"POST", WithToken("/tap"), R"({"x":-1,"y":10})", "", 400},
        {"POST", WithToken("/tap"), R"({"x":10})", "", 400},
        {"POST", WithToken("/tap"), "not json", "", 400},
        {"GET", WithToken("/"), "", "", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method + " " + c.path + " " + c.body + " " + c.host);
        const httplib::Result result = Ask(c.method, c.path, c.body, c.host);
        // A refusal is still a full HTTP response; an empty result would mean that the connection
        // failed, and there would be no status to read.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::View
