/*
 * Tests two components that adapt a screen: labels filled from localisation tables, and the scaler
 * that picks between matching the canvas's width and its height. The label tests write their own
 * small tables to a temporary folder and point the application's data path at it. The data path,
 * the language and the screen size are shared by the whole process, so they are put back after
 * use.
 */
#include "Core/Game/UI/TextLocalize.h"
#include "Core/Game/UI/iPadCanvasScaler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Localization::LanguageCode;
using Platform::Localization::Localization;
using Tamsel::Core::UI::iPadCanvasScaler;
using Tamsel::Core::UI::TextLocalize;

// English and Spanish tables, with one key in two sheets.
class Tables : public ::testing::Test {
protected:
    // The order matters: the old path is saved first, the tables are on disk before the data path
    // leads to them, and the reset comes last so that localisation starts over from the new
    // folder.
    Tables() {
        previous = Platform::Engine::Application::dataPath();
        Platform::Engine::WriteFileAtomic(folder / "Localization" / "EN.json",
                                          R"({"UI": {"UI_OK": "Ok", "UI_BOTH": "Both in UI"},
                                              "COMMON": {"UI_BOTH": "Both in COMMON", "ONLY_COMMON": "Common"}})");
        Platform::Engine::WriteFileAtomic(folder / "Localization" / "ES.json",
                                          R"({"UI": {"UI_OK": "Vale", "UI_BOTH": "Ambos"}})");
        Platform::Engine::Application::SetDataPath(folder.path());
        Localization::Reset();
    }
    // Members are destroyed after this body, so the data path no longer leads to the temporary
    // folder when that folder object goes.
    ~Tables() override {
        Platform::Engine::Application::SetDataPath(previous);
        Localization::Reset();
    }

    // An active label, started.
    TextLocalize& Label(const std::string& key, const std::string& sheet) {
        Platform::Engine::SceneObject& object = world.CreateObject("Label " + key + sheet);
        // A text no table holds, so a label that was never filled would stand out, even where the
        // expected text is empty.
        object.AddComponent<Platform::UI::Text>().text = "authored";
        TextLocalize& label = object.AddComponent<TextLocalize>();
        label.key = key;
        label.sheet = sheet;
        // Key and sheet are set before this step, because the label fills itself when it starts.
        world.Step();
        return label;
    }
    static std::string TextOf(TextLocalize& label) {
        return label.gameObject().GetComponent<Platform::UI::Text>()->text;
    }

    Platform::Testing::TemporaryFolder folder{"brovan_labels"};
    std::filesystem::path previous;
    Platform::Engine::World world;
};

// Covers the lookups in turn: an empty key gives an empty text, a named sheet is used alone, no
// sheet searches them all, and an unknown key is shown as itself.
TEST_F(Tables, ALabelIsFilledFromItsKeyAndSheet) {
    struct Case {
        std::string key, sheet, shown;
    };
    for (const Case& c : {Case{"", "UI", ""}, Case{"UI_OK", "UI", "Ok"}, Case{"ONLY_COMMON", "", "Common"},
                          Case{"UI_BOTH", "COMMON", "Both in COMMON"}, Case{"UI_BOTH", "", "Both in UI"},
                          Case{"UI_MISSING", "UI", "UI_MISSING"}}) {
        SCOPED_TRACE(c.key + " in " + c.sheet);
        EXPECT_EQ(TextOf(Label(c.key, c.sheet)), c.shown);
    }
}

// Switches the language with one label active and one inactive, then enables each again to see
// which is refilled.
TEST_F(Tables, ALabelFollowsTheLanguageAndCatchesUpWhenEnabledAgain) {
    TextLocalize& shown = Label("UI_OK", "UI");
    TextLocalize& hidden = Label("UI_BOTH", "UI");
    hidden.gameObject().SetActive(false);
    ASSERT_TRUE(Localization::SwitchLanguage(LanguageCode::ES));
    EXPECT_EQ(TextOf(shown), "Vale");
    EXPECT_EQ(TextOf(hidden), "Both in UI") << "disabled labels hear nothing";
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(hidden), "Ambos");

    // Enabled again in the language it was filled in: left as it is.
    shown.gameObject().SetActive(false);
    // Changed by hand so that a needless refill, which would put "Vale" back, can be seen.
    shown.gameObject().GetComponent<Platform::UI::Text>()->text = "changed";
    shown.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(shown), "changed");
}

// Checks the choice on both sides of the limit: 1000 by 1600 is 0.625 and counts as a tablet,
// while 999 by 1600 is about 0.6244 and counts as a phone.
TEST(iPadCanvasScaler, MatchesTheWidthOnPhonesAndTheHeightOnTablets) {
    struct Case {
        int width, height;
        float match;
    };
    for (const Case& c : {Case{1080, 1920, 0.0f}, Case{1125, 2436, 0.0f}, Case{1440, 2960, 0.0f},
                          Case{1536, 2048, 1.0f}, Case{2048, 2732, 1.0f}, Case{1668, 2388, 1.0f},
                          Case{1200, 1600, 1.0f}, Case{1000, 1600, 1.0f}, Case{999, 1600, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(iPadCanvasScaler::MatchFor(c.width, c.height, float(c.width) / float(c.height)), c.match);
    }
    // The known screens decide whatever the camera's aspect.
    EXPECT_EQ(iPadCanvasScaler::MatchFor(1536, 2048, 0.5f), 1.0f);
    // An aspect of 0.9 alone would mean a tablet, as 0.5 above would mean a phone; both results go
    // the other way because the resolution decides.
    EXPECT_EQ(iPadCanvasScaler::MatchFor(1440, 2960, 0.9f), 0.0f);
}

// Steps a world without a camera first, then adds one and checks that the set-up happens then and
// is not repeated.
TEST(iPadCanvasScaler, WaitsForAMainCameraThenSetsTheScalerOnce) {
    Platform::Engine::Screen::Reset();
    Platform::Engine::Screen::SetResolution(1200, 1600);
    Platform::Engine::World world;
    Platform::Engine::SceneObject& canvas = world.CreateObject("Canvas");
    Platform::UI::CanvasScaler& scaler = canvas.AddComponent<Platform::UI::CanvasScaler>();
    iPadCanvasScaler& fit = canvas.AddComponent<iPadCanvasScaler>();
    world.Step();
    world.Step();
    EXPECT_FALSE(fit.IsSetUp()) << "no main camera yet";
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.0f);

    Platform::Engine::SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    Platform::Engine::Camera& camera = eye.AddComponent<Platform::Engine::Camera>();
    // Set before the next step, since the scaler is set up only once: 1200 by 1600 is 0.75, which
    // matches the height.
    camera.pixelWidth = 1200;
    camera.pixelHeight = 1600;
    world.Step();
    world.Step();
    EXPECT_TRUE(fit.IsSetUp());
    EXPECT_EQ(scaler.matchWidthOrHeight, 1.0f);

    // A value the set-up would not choose for this screen, so a second run on enabling would show.
    scaler.matchWidthOrHeight = 0.5f;
    canvas.SetActive(false);
    canvas.SetActive(true);
    world.Step();
    EXPECT_EQ(scaler.matchWidthOrHeight, 0.5f) << "later enables change nothing";
    Platform::Engine::Screen::Reset();
}

} // namespace
