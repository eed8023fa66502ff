#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Brovan::Game::UI::Testing {

// The game's UI on a canvas with its menus container, the UI installer adding the layouts listed (each a quoted
// resource path, separated by commas) as the game scene does.
inline std::string SeasonUIScene(std::string_view layouts) {
    std::string scene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu"},
        {"type": "BrovanUIInstaller", "uiSystem": ".",
         "layouts": [{LAYOUTS}]}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                                            {"type": "CanvasGroup"}, {"type": "SavingMainMenu"}]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}]}]}]}]})";
    const std::string placeholder = "{LAYOUTS}";
    scene.replace(scene.find(placeholder), placeholder.size(), layouts);
    return scene;
}

} // namespace Tamsel::Brovan::Game::UI::Testing
