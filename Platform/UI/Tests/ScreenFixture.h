/*
 * Builds one ready-made screen for UI tests. ScreenScene writes it as JSON text; the ScreenFixture
 * constructor registers the UI components, has the reader turn the text into a prepared scene,
 * builds that into the world and wakes it. Tests then reach elements by path, through Get or
 * UITree. Names, positions and sizes in the JSON matter to the tests, which spell out the paths
 * and check values worked out from the numbers.
 */
#pragma once

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/UIComponents.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Platform::UI::Testing {

// One screen as scene data: a popup (a full-screen backdrop with an OK button, a switched-off button and a
// hidden one, drawn on top by its own sorting although it comes first) over a menu with a button the popup
// covers, a list of 20 rows in a scroll view, and a veil over all of it in a group that lets taps through.
// The event system with the standard input module beside it.
inline std::string ScreenScene() {
    // Anchors on the parent's corners with a zero sizeDelta give a rectangle exactly as large as
    // its parent.
    const std::string stretch =
        R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    std::string rows;
    for (int i = 0; i < 20; ++i) {
        // Object names are padded to two digits but the label takes the plain number: row 7 is the
        // object Row07 with the text "Row 7".
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        // The comma goes before each row but the first, because JSON allows none after the last
        // element.
        rows +=
            std::string(i ? "," : "") + R"({"name": "Row)" + n +
            R"(", "components": [{"type": "RectTransform", "sizeDelta": [0, 100]}, {"type": "Image", "sprite": "row"}, {"type": "Button"}],
                   "children": [{"name": "Label", "components": [)" +
            stretch + R"(, {"type": "Text", "text": "Row )" + std::to_string(i) + R"("}]}]})";
    }
    // The ScrollRect's paths start at the List object itself, so Viewport and Content must keep
    // their names and nesting. The rows alone are 20 * 100 = 2000 high in a list of 600, which
    // leaves something to scroll.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "Popup", "components": [{"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI",
                                       "sortingOrder": 10}, )" +
           stretch + R"(],
      "children": [
        {"name": "Backdrop", "components": [)" +
           stretch + R"(, {"type": "Image", "sprite": "backdrop", "color": [0, 0, 0, 160]}]},
        {"name": "Ok", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [300, 100]},
                                      {"type": "Image", "sprite": "button"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [)" +
           stretch + R"(, {"type": "Text", "text": "OK"}]}]},
        {"name": "Off", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [300, 100]},
                                       {"type": "Image", "sprite": "button"}, {"type": "Button", "interactable": false}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "RectTransform", "anchoredPosition": [0, -300]}, {"type": "Image"}, {"type": "Button"}]}]},
     {"name": "Menu", "components": [)" +
           stretch + R"(],
      "children": [
        {"name": "Covered", "components": [{"type": "RectTransform", "anchoredPosition": [0, -700], "sizeDelta": [400, 120]},
                                           {"type": "Image", "sprite": "button"}, {"type": "Button"}],
         "children": [{"name": "Label", "components": [)" +
           stretch + R"(, {"type": "Text", "text": "Covered"}]}]},
        {"name": "List", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [800, 600]},
                                        {"type": "Image", "sprite": "panel"},
                                        {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport"}],
         "children": [{"name": "Viewport", "components": [)" +
           stretch + R"(, {"type": "RectMask2D"}],
           "children": [{"name": "Content",
             "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
                            {"type": "LayoutGroup", "spacing": 10, "childControlWidth": true, "childForceExpandWidth": true},
                            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
             "children": [)" +
           rows + R"(]}]}]},
        {"name": "Veil", "components": [)" +
           stretch + R"(, {"type": "CanvasGroup", "blocksRaycasts": false},
                                        {"type": "Image", "sprite": "veil", "color": [255, 255, 255, 0]}]}]}]}]})";
}

// The screen built into a world on a phone of the reference size, awake.
class ScreenFixture : public ::testing::Test {
protected:
    // The screen's state is static and outlives a test, so it is reset before anything is built.
    // Registration must come before Read, which is given the registry to resolve the "type" names.
    ScreenFixture() {
        Engine::Screen::Reset();
        RegisterUIComponents(registry);
        auto read = SceneData::SceneDataReader::Read(ScreenScene(), "Screen.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        // ASSERT macros cannot be used in a constructor, so EXPECT records a failed read and the
        // constructor stops here, with nothing built and a null scene.
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
    }
    ~ScreenFixture() override { Engine::Screen::Reset(); }

    // The path must name an object that has a T, since the result is a reference. Inactive objects
    // are found too.
    template <class T>
    T& Get(std::string_view path) {
        Engine::SceneObject* object = UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }

    // Members are destroyed in reverse order: the scene, then the world it was built into, then
    // the registry it was read with.
    SceneData::ComponentRegistry registry;
    Engine::World world;
    std::unique_ptr<SceneData::PreparedScene> scene;
};

} // namespace Platform::UI::Testing
