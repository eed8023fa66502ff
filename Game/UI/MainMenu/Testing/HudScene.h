/*
 * Builds one JSON scene by joining strings, so the menu's components can be read, wired and tapped
 * without asset files. Small functions each return one complete object as text, and the outer
 * function nests their results into a tree. Paths such as "./Time" lead to other objects by name
 * from the object that holds the component, so a renamed object needs its paths changed with it.
 * Commas between siblings are written by hand where the pieces meet.
 */
#pragma once

#include <string>

namespace Tamsel::Brovan::Game::UI::Testing {

// The game's UI as scene data for tests and benchmarks: the UI system with its installers, the header bar, the
// main menu with every button of its table and the placeholder menu. Objects are named after the menu's fields.
inline std::string Button(const std::string& name, int x, int y, const std::string& extra = "") {
    // The extra text lands inside the components array straight after ButtonBase, so it must begin
    // with its own comma, as the InvestigationsButton's does. Left empty, the button has just its
    // three components.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [120, 120]}, {"type": "Image"},
           {"type": "ButtonBase"})" +
           extra + "]}";
}

// Takes the children as objects joined with commas and without brackets, which are added here.
// With no children the key is left out altogether. The rect has no size of its own: a group is
// there to be found by path and switched on or off.
inline std::string Group(const std::string& name, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}])" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

inline std::string Label(const std::string& name) {
    // With raycastTarget off the text catches no pointer hits, so a tap on a label reaches the
    // button under it.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]},
           {"type": "Text", "raycastTarget": false}]})";
}

inline std::string OfferButton(const std::string& name, const std::string& type, int x, int y) {
    // Starts inactive, so the button appears only when something switches it on. The widget sits
    // on the same object as its button, hence the path ".", while the time left goes to the Time
    // child.
    return R"({"name": ")" + name +
           R"(", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [)" + std::to_string(x) +
           ", " + std::to_string(y) + R"(], "sizeDelta": [120, 120]}, {"type": "Image"},
           {"type": "ButtonBase"}, {"type": ")" +
           type + R"(", "button": ".", "timeLabel": "./Time"}], "children": [)" + Label("Time") + "]}";
}

// A tab at the left edge that slides in from off the screen.
inline std::string SideTab(const std::string& name, const std::string& type, int y) {
    // Both anchors and the pivot lie on the left edge at mid-height, so an x of 0 puts the tab
    // flush with that edge, the resting place the season test checks. The y counts from the middle
    // of the parent.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5],
           "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [0, )" +
           std::to_string(y) + R"(],
           "sizeDelta": [200, 80]}, {"type": "CanvasGroup"}, {"type": ")" +
           type + R"(", "canvasGroup": ".",
           "timeLabel": "./Time"}], "children": [)" +
           Label("Time") + "]}";
}

inline std::string HeaderTab(const std::string& name, int x, const std::string& extra = "") {
    // Here the extra text goes inside the HeaderTabWidget object, after its button field, so it
    // takes further fields with a leading comma and not a whole component as Button does.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0], "sizeDelta": [150, 80]}, {"type": "Image"}, {"type": "ButtonBase"},
           {"type": "HeaderTabWidget", "label": "./Label", "button": ".")" +
           extra + R"(}], "children": [)" + Label("Label") + "]}";
}

// The header bar: its six tabs, the money tab with the vault's fill, and the money notice.
inline std::string HeaderBar() {
    // The tabs stand 180 apart and are 150 wide, which leaves gaps of 30. The outermost reach 450
    // + 75 = 525 from the centre, within the bar's half width of 540.
    return R"({"name": "Header", "components": [{"type": "RectTransform", "anchoredPosition": [0, -60],
       "sizeDelta": [1080, 120]}, {"type": "Canvas", "overrideSorting": true, "sortingOrder": 99},
       {"type": "CanvasGroup"},
       {"type": "BrovanHeader", "_canvasGroup": ".", "_canvas": ".", "_moneyTab": "./MoneyTab",
        "_prestigeTab": "./PrestigeTab", "_buildersTab": "./BuildersTab", "_gemsTab": "./GemsTab",
        "_tokensTab": "./TokensTab", "_seasonPointsTab": "./SeasonPointsTab", "_moneyChangedTab": "./MoneyChanged"}],
     "children": [)" +
           HeaderTab("MoneyTab", -450) + ", " + HeaderTab("PrestigeTab", -270) + ", " + HeaderTab("BuildersTab", -90) +
           ", " + HeaderTab("GemsTab", 90) + ", " + HeaderTab("TokensTab", 270) + ", " +
           HeaderTab("SeasonPointsTab", 450) + R"(,
       {"name": "MoneyChanged", "components": [{"type": "RectTransform", "anchoredPosition": [0, -150]},
          {"type": "CanvasGroup"}, {"type": "MoneyChangedTabWidget", "canvasGroup": ".", "amountLabel": "./Amount",
           "conceptLabel": "./Concept"}],
        "children": [)" +
           Label("Amount") + ", " + Label("Concept") + "]}]}";
}

// Pieces with nested children are made first as strings, and the literal at the end puts them in
// their places, so its closing brackets have to match the nesting.
inline std::string HudScene() {
    // Fills the parent: with the anchors at its corners and a sizeDelta of 0, the rect takes the
    // parent's size, here 1080 by 1920 for the main menu and for the placeholder menu.
    const std::string stretch =
        R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";
    // Written out in full because the widget needs a Notice child, and Button takes extra
    // components but no children.
    const std::string quests = R"({"name": "QuestsButton", "components": [{"type": "RectTransform",
        "anchoredPosition": [400, 600], "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "ButtonBase"},
        {"type": "QuestsButtonWidget", "button": ".", "notification": "./Notice"}], "children": [)" +
                               Group("Notice") + "]}";
    // The grid has steps of 200 for buttons 120 wide, so neighbours leave 80 free. Each name must
    // match the path BrovanMainMenu is given below. Multiplier holds its Video button and one
    // group for each of its three states. The Row objects are inactive templates, whose children
    // the sales and skills tests look up by name, such as label and timeLabel.
    const std::string buttons =
        Button("InvestigationsButton", -400, 800, R"(, {"type": "InvestigationsButtonWidget", "button": "."})") + ", " +
        Button("StatisticsButton", -200, 800) + ", " + Button("EmployeesButton", 0, 800) + ", " +
        Button("MedalsButton", 200, 800) + ", " + Button("GpgsButton", 400, 800) + ", " +
        Button("SettingsButton", -400, 600) + ", " + Button("LawyersButton", -200, 600) + ", " +
        Button("MarketingButton", 0, 600) + ", " + Button("ShopButton", 200, 600) + ", " + quests + ", " +
        Button("VipButton", -400, 400) + ", " + Button("NoAdsButton", -200, 400) + ", " +
        Button("SkillsInventoryButton", 0, 400) + ", " +
        R"({"name": "Multiplier", "components": [{"type": "RectTransform", "anchoredPosition": [200, 400]},
            {"type": "VideoMultiplierButtonWidget", "videoButton": "./Video", "managerHiredGroup": "./Hired",
             "managerMultiplierLabel": "./Hired/Label", "activeGroup": "./Active",
             "activeMultiplierLabel": "./Active/Label", "countdownLabel": "./Active/Countdown",
             "inactiveGroup": "./Inactive", "inactiveMultiplierLabel": "./Inactive/Label"}], "children": [)" +
        Button("Video", 0, 0) + ", " + Group("Hired", Label("Label")) + ", " +
        Group("Active", Label("Label") + ", " + Label("Countdown")) + ", " + Group("Inactive", Label("Label")) +
        R"(]}, {"name": "EnergyBar", "components": [{"type": "RectTransform"}, {"type": "EnergyBarWidget"}]}, )" +
        OfferButton("SeasonOffer", "SeasonPassOfferButtonWidget", 400, 200) + ", " +
        OfferButton("PostSeasonOffer", "PostSeasonOfferButtonWidget", 400, 0) + ", " +
        SideTab("ActiveSeason", "ActiveSeasonWidget", 200) + ", " +
        SideTab("ActiveCampaign", "ActiveMarketingCampaignWidget", 100) + ", " +
        R"({"name": "ActiveSkills", "components": [{"type": "RectTransform", "anchoredPosition": [-400, -200]},
            {"type": "ActiveSkillsParentWidget", "rowTemplate": "./Row"}], "children": [{"name": "Row", "active": false,
            "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}], "children": [
              {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}, )" +
        Label("label") + R"(]}]},
           {"name": "Sales", "components": [{"type": "RectTransform", "anchoredPosition": [400, -200]},
            {"type": "MainMenuSalesWidget", "rowTemplate": "./Row"}], "children": [{"name": "Row", "active": false,
            "components": [{"type": "RectTransform", "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "ButtonBase"}],
            "children": [)" +
        Label("label") + ", " + Label("timeLabel") + "]}]}";
    // The header and the main menu are already in the tree, so BrovanMainMenuInstaller gets no
    // layout paths. GpgsButton is both the button and the googlePlayIcon, so its own Image carries
    // the material that shows the sign-in. The two materials are told apart by their names.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu"},
        {"type": "BrovanUIInstaller", "uiSystem": "."},
        {"type": "BrovanMainMenuInstaller", "mainMenu": "./MainMenu", "placeholderMenu": "./Menus/PlaceholderMenu"}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}], "children": [)" +
           HeaderBar() + R"(]},
        {"name": "MainMenu", "components": [)" +
           stretch + R"(, {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
           {"type": "CanvasGroup"},
           {"type": "BrovanMainMenu", "investigationsButton": "./InvestigationsButton",
            "statisticsButton": "./StatisticsButton", "employeesButton": "./EmployeesButton",
            "medalsButton": "./MedalsButton", "gpgsButton": "./GpgsButton", "settingsButton": "./SettingsButton",
            "lawyersButton": "./LawyersButton", "marketingButton": "./MarketingButton", "shopButton": "./ShopButton",
            "questsButtonWidget": "./QuestsButton", "vipButton": "./VipButton", "noAdsButton": "./NoAdsButton",
            "skillsInventoryButton": "./SkillsInventoryButton", "multiplierButton": "./Multiplier",
            "energyBar": "./EnergyBar", "googlePlayIcon": "./GpgsButton",
            "seasonOfferButtonWidget": "./SeasonOffer", "postSeasonOfferButtonWidget": "./PostSeasonOffer",
            "activeSeasonWidget": "./ActiveSeason", "activeMarketingCampaignWidget": "./ActiveCampaign",
            "activeSkillsWidget": "./ActiveSkills", "salesWidget": "./Sales",
            "googlePlayButtonConnectedMaterial": {"name": "connected"},
            "googlePlayButtonDisconnectedMaterial": {"name": "disconnected"}}],
         "children": [)" +
           buttons + R"(]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}], "children": [
          {"name": "PlaceholderMenu", "active": false, "components": [)" +
           stretch + R"(, {"type": "Canvas"}, {"type": "CanvasGroup"},
             {"type": "PlaceholderMenu", "closeButton": "./Close", "titleLabel": "./Title", "_showHeader": true}],
           "children": [)" +
           R"({"name": "Close", "components": [{"type": "RectTransform", "anchoredPosition": [400, -800],
               "sizeDelta": [120, 120]}, {"type": "Image"}, {"type": "Button"}]}, )" +
           Label("Title") + R"(]}]}]}]}]})";
}

} // namespace Tamsel::Brovan::Game::UI::Testing
