#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UITree.h"
#include "Platform/UI/UITweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Platform::UI;
using Platform::Engine::SceneObject;
using Platform::Engine::World;
using Result = UITree::TapResult;

// A popup as scene data: a canvas group over a body with a message, an OK button and a sound toggle, and a
// list laid out below.
const char* const popupScene = R"({"objects": [
  {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 100}, {"type": "CanvasGroup"}],
   "children": [
     {"name": "Body", "children": [
       {"name": "Message", "components": [{"type": "Text", "text": "Hello"}]},
       {"name": "Ok", "components": [{"type": "Button"}]},
       {"name": "Sound", "components": [{"type": "Toggle", "isOn": true}]},
       {"name": "Volume", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Button"}]}]},
     {"name": "List", "components": [{"type": "ScrollRect", "content": "./Rows"}],
      "children": [{"name": "Rows", "components": [{"type": "LayoutGroup", "direction": "Vertical"}],
                    "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C"}]}]}]}]})";

class UITest : public ::testing::Test {
protected:
    UITest() {
        RegisterUIComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(popupScene, "Popup.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
    }

    template <class T>
    T& Get(std::string_view path) {
        SceneObject* object = UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }

    Platform::SceneData::ComponentRegistry registry;
    World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
};

TEST_F(UITest, ElementsAreFoundByPathAndReadAsText) {
    EXPECT_EQ(UITree::TextOf(world, "Popup/Body/Message"), "Hello");
    EXPECT_EQ(UITree::Find(world, "Popup/Body/Hidden"), nullptr);
    EXPECT_NE(UITree::Find(world, "Popup/Body/Hidden", true), nullptr);
    EXPECT_EQ(UITree::Find(world, "Popup/Nowhere", true), nullptr);
    EXPECT_EQ(Get<Slider>("Popup/Body/Volume").value(), 4.0f);
    EXPECT_EQ(Get<ScrollRect>("Popup/List").content.Get(), UITree::Find(world, "Popup/List/Rows"));
    std::vector<std::string> rows;
    for (SceneObject* row : Get<LayoutGroup>("Popup/List/Rows").LaidOutChildren()) rows.push_back(row->name());
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "C"}));
    const std::string tree = UITree::Describe(*UITree::Find(world, "Popup"));
    EXPECT_NE(tree.find("    Message text \"Hello\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("    Sound toggle on"), std::string::npos) << tree;
    EXPECT_NE(tree.find("    Hidden (inactive) button"), std::string::npos) << tree;
}

TEST_F(UITest, ATapReachesOnlyALiveInteractableElementThatTheGroupsAboveLetThrough) {
    int clicks = 0;
    Get<Button>("Popup/Body/Ok").onClick.AddListener([&] { ++clicks; });
    CanvasGroup& group = Get<CanvasGroup>("Popup");
    Button& ok = Get<Button>("Popup/Body/Ok");

    struct Case {
        const char* name;
        bool* flag; // switched off for the case
        Result expected;
    };
    const std::vector<Case> cases = {
        {"button off", &ok.interactable, Result::NotInteractable},
        {"group off", &group.interactable, Result::NotInteractable},
        {"group lets no taps through", &group.blocksRaycasts, Result::Blocked},
    };
    for (const Case& c : cases) {
        *c.flag = false;
        EXPECT_EQ(UITree::Tap(world, "Popup/Body/Ok"), c.expected) << c.name;
        *c.flag = true;
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Ok"), Result::Tapped);
    // A group that ignores its parents frees its elements from a group above that is off.
    group.interactable = false;
    UITree::Find(world, "Popup/Body")->AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Ok"), Result::Tapped);
    EXPECT_EQ(clicks, 2);

    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Hidden"), Result::Inactive);
    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Message"), Result::NothingToTap);
    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Volume"), Result::NothingToTap);
    EXPECT_EQ(UITree::Tap(world, "Popup/Missing"), Result::NotFound);
}

TEST_F(UITest, ATapFlipsAToggleAndValuesNotifyOnlyWhenTheyChange) {
    std::vector<std::string> heard;
    Toggle& sound = Get<Toggle>("Popup/Body/Sound");
    sound.onValueChanged.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
    EXPECT_EQ(UITree::Tap(world, "Popup/Body/Sound"), Result::Tapped);
    EXPECT_FALSE(sound.isOn());
    sound.SetIsOn(false);
    Slider& volume = Get<Slider>("Popup/Body/Volume");
    volume.onValueChanged.AddListener([&](float v) { heard.push_back(std::to_string(static_cast<int>(v))); });
    volume.SetValue(6.4f); // whole numbers
    volume.SetValue(6.0f);
    volume.SetValue(99.0f); // clamped
    volume.SetValueWithoutNotify(2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "6", "10"}));
    EXPECT_FLOAT_EQ(volume.normalizedValue(), 0.2f);
}

TEST_F(UITest, ListenersMayLeaveDuringAnEventAndOneThatThrowsDoesNotStopTheOthers) {
    Button& ok = Get<Button>("Popup/Body/Ok");
    std::vector<std::string> heard;
    int once = 0;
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
    SceneObject& copy = world.Instantiate(*UITree::Find(world, "Popup"));
    Button* copied = copy.FindChild("Body/Ok")->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0);
    EXPECT_EQ(copy.FindChild("Body/Message")->GetComponent<Text>()->text, "Hello");
}

TEST_F(UITest, AFadeMovesTheGroupsAlphaOverItsDuration) {
    CanvasGroup& group = Get<CanvasGroup>("Popup");
    UITweens::Fade(group, 0.0f, 0.2f).SetEase(Platform::Tween::Ease::Linear);
    world.Run(6);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(*UITree::Find(world, "Popup/Body/Ok")), 0.5f, 1e-4);
    world.Run(6);
    EXPECT_EQ(group.alpha, 0.0f);
}

} // namespace
