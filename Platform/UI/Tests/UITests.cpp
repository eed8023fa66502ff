/*
 * Checks the UI elements on the fixture's screen: lookup by path, text, toggles, sliders, events,
 * tweens and the drawn tree. Each test gets a freshly built screen, so it may change elements
 * without affecting the next. Input goes through UITree::Tap and time passes only through
 * world.Run, which keeps the results repeatable. Expected numbers follow from the positions and
 * sizes in ScreenScene, so a change there has to be carried over here.
 */
#include "Platform/Engine/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Tests/ScreenFixture.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UITweens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Platform::UI;
using Platform::Engine::SceneObject;
using Platform::UI::Testing::ScreenFixture;

class ElementsTest : public ScreenFixture {};

TEST_F(ElementsTest, ElementsAreFoundByPathAndReadAsTheyShow) {
    EXPECT_EQ(UITree::TextOf(world, "Canvas/Popup/Ok/Label"), "OK");
    EXPECT_EQ(UITree::SpriteOf(world, "Canvas/Popup/Backdrop"), "backdrop");
    EXPECT_EQ(UITree::Find(world, "Canvas/Popup/Hidden"), nullptr);
    // The last argument makes the search include inactive objects.
    EXPECT_NE(UITree::Find(world, "Canvas/Popup/Hidden", true), nullptr);
    EXPECT_FALSE(UITree::IsShown(world, "Canvas/Popup/Hidden"));
    EXPECT_TRUE(UITree::IsShown(world, "Canvas/Popup/Ok"));
    EXPECT_TRUE(UITree::IsShown(world, "Canvas/Menu/Veil")) << "a clear picture, but its group is opaque";
    Get<CanvasGroup>("Canvas/Menu/Veil").alpha = 0.0f;
    EXPECT_FALSE(UITree::IsShown(world, "Canvas/Menu/Veil"));
    EXPECT_FLOAT_EQ(*UITree::ValueOf(world, "Canvas/Menu/List"), 1.0f) << "a scroll view at its top";
    EXPECT_EQ(UITree::ValueOf(world, "Canvas/Popup/Ok/Label"), std::nullopt);
    std::vector<std::string> rows;
    for (SceneObject* row : Get<LayoutGroup>("Canvas/Menu/List/Viewport/Content").LaidOutChildren())
        rows.push_back(row->name());
    EXPECT_EQ(rows.size(), 20u);

    Text& label = Get<Text>("Canvas/Menu/Covered/Label");
    // Seven bytes of UTF-8 but five characters, as é and à take two bytes each. With two visible,
    // visibleText stops at the space, byte 3, and returns the three bytes of "Dé" without
    // splitting the é.
    label.text = "Dé jà";
    label.maxVisibleCharacters = 2;
    EXPECT_EQ(label.characterCount(), 5);
    EXPECT_EQ(label.visibleText(), "Dé");
}

TEST_F(ElementsTest, ATapFlipsAToggleAndValuesNotifyOnlyWhenTheyChange) {
    // The popup's backdrop fills the screen above the menu and would take the tap.
    UITree::Find(world, "Canvas/Popup")->SetActive(false);
    SceneObject& sound = world.CreateObject("Sound", UITree::Find(world, "Canvas/Menu"));
    // At -400 the toggle is clear of its neighbours: the list ends at 200 - 300 = -100 and Covered
    // begins at -700 + 60 = -640.
    sound.AddComponent<RectTransform>().SetAnchoredPosition({0.0f, -400.0f});
    sound.AddComponent<Image>();
    Toggle& toggle = sound.AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(true);
    std::vector<std::string> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Sound").ToString(), "tapped Sound");
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(UITree::ValueOf(world, "Canvas/Menu/Sound"), 0.0f);
    // Already off since the tap, so SetIsOn returns early and "off" is heard only once.
    toggle.SetIsOn(false);
    toggle.interactable = false;
    EXPECT_EQ(UITree::Tap(world, "Canvas/Menu/Sound").ToString(), "not interactable Sound");

    Slider& volume = sound.AddComponent<Slider>();
    volume.maxValue = 10.0f;
    volume.wholeNumbers = true;
    volume.onValueChanged.AddListener([&](float v) { heard.push_back(std::to_string(static_cast<int>(v))); });
    // 6.4 becomes 6 and is heard; 6 again is no change; 99 becomes 10 and is heard; the silent 2
    // is not, but leaves the slider at 2 / 10 = 0.2.
    volume.SetValue(6.4f); // whole numbers
    volume.SetValue(6.0f);
    volume.SetValue(99.0f); // clamped
    volume.SetValueWithoutNotify(2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "6", "10"}));
    EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.2f);
}

TEST_F(ElementsTest, ListenersMayLeaveDuringAnEventAndOneThatThrowsDoesNotStopTheOthers) {
    Button& ok = Get<Button>("Canvas/Popup/Ok");
    std::vector<std::string> heard;
    int once = 0;
    // The listener needs its own id, so the variable is declared first, captured by reference and
    // filled in before any Invoke. Removing itself while running is fine because Invoke walks a
    // copy of the list that shares ownership of the function.
    once = ok.onClick.AddListener([&] {
        heard.push_back("once");
        ok.onClick.RemoveListener(once);
    });
    ok.onClick.AddListener([] { throw std::runtime_error("broken"); });
    ok.onClick.AddListener([&] { heard.push_back("always"); });
    Platform::Engine::LogCapture log;
    ok.onClick.Invoke();
    ok.onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "always", "always"}));
    EXPECT_TRUE(log.Contains("#UI# A listener failed: broken", Platform::Engine::LogType::Exception));

    // A copy of the popup has the authored state and none of the listeners.
    SceneObject& copy = world.Instantiate(*UITree::Find(world, "Canvas/Popup"));
    Button* copied = copy.FindChild("Ok")->GetComponent<Button>();
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0);
    EXPECT_EQ(copy.FindChild("Ok/Label")->GetComponent<Text>()->text, "OK");
}

TEST_F(ElementsTest, TweensMoveAGroupsAlphaAnElementsColourPlaceAndSize) {
    CanvasGroup& group = Get<CanvasGroup>("Canvas/Menu/Veil");
    group.alpha = 1.0f;
    Image& button = Get<Image>("Canvas/Menu/Covered");
    RectTransform& rect = Get<RectTransform>("Canvas/Menu/Covered");
    // Linear easing makes the value at half the time the plain midpoint, which the checks below
    // rely on.
    UITweens::Fade(group, 0.0f, 0.2f).SetEase(Platform::Tween::Ease::Linear);
    UITweens::Color(button, {0, 0, 0, 255}, 0.2f).SetEase(Platform::Tween::Ease::Linear);
    UITweens::AnchorPos(rect, {100.0f, -500.0f}, 0.2f).SetEase(Platform::Tween::Ease::Linear);
    UITweens::Size(rect, {200.0f, 60.0f}, 0.2f).SetEase(Platform::Tween::Ease::Linear);
    // Six frames are half of the 0.2 seconds: alpha is halfway from 1 to 0, red is near 255 / 2,
    // and y is halfway from -700 to -500.
    world.Run(6);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    EXPECT_NEAR(button.color.r, 128, 1);
    EXPECT_EQ(button.color.a, 255);
    EXPECT_NEAR(rect.anchoredPosition().y, -600.0f, 1e-3);
    world.Run(6);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(100.0f, -500.0f));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(200.0f, 60.0f));
    // The menu's middle is (540, 960), so the centre is 540 + 100 and 960 - 500.
    EXPECT_EQ(rect.worldRect().center(), glm::vec2(640.0f, 460.0f)) << "the box follows at once";
}

TEST_F(ElementsTest, TheDumpIsTheDrawnTreeInDrawingOrder) {
    const std::string dump = UITree::Dump(world);
    const char* source = std::getenv("BROVAN_SOURCE_DIR"); // tests run from the source folder otherwise
    const std::string stored = std::string(source ? source : ".") + "/Platform/UI/Tests/ScreenDump.txt";
    std::ifstream file(stored);
    std::stringstream expected;
    // The whole file is compared, line ends included. A file that cannot be opened leaves the
    // expected text empty, so the test fails and prints the dump to store.
    expected << file.rdbuf();
    EXPECT_EQ(dump, expected.str()) << "the dump of the screen changed; if that is right, update " << stored
                                    << " with:\n"
                                    << dump;
    // A renderer's list: the menu is drawn before the popup that comes before it in the tree.
    const std::vector<DrawItem> items = UITree::DrawList(world);
    ASSERT_FALSE(items.empty());
    // Off is the popup's last active child and has no label, so nothing is drawn after it.
    EXPECT_EQ(items.back().path, "Canvas/Popup/Off");
}

} // namespace
