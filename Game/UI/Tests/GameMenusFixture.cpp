/*
 * Composes a complete menu scene as JSON text and brings it to life for the menu tests. Small
 * helpers return JSON fragments that nest into each other: boxes into buttons and labels, those
 * into menu objects, and the menus into one scene. The fixture's constructor then reads and builds
 * that scene, binds the test's services, injects the components and shows the main menu. Component
 * fields refer to other objects by relative path, so the object names in the fragments and the
 * paths in the fields must be changed together.
 */
#include "Game/UI/Tests/GameMenusFixture.h"

#include "Platform/SceneData/EngineComponents.h"

namespace Tamsel::Brovan::Game::UI::Testing {

namespace {

// Anchors at opposite corners with no extra size make the object fill its parent.
const std::string stretch =
    R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";

// Only the vertical position varies; x is fixed at 0. Box(700) gives the position [0, 700] and the
// size [300, 100].
std::string Box(int y, int width = 300, int height = 100) {
    return R"({"type": "RectTransform", "anchoredPosition": [0, )" + std::to_string(y) + R"(], "sizeDelta": [)" +
           std::to_string(width) + ", " + std::to_string(height) + "]}";
}

// `kind` is the component type placed beside the image. Close buttons pass "Button", while the
// other buttons keep the default.
std::string Button(const std::string& name, int y, const std::string& kind = "ButtonBase") {
    return R"({"name": ")" + name + R"(", "components": [)" + Box(y) + R"(, {"type": "Image"}, {"type": ")" + kind +
           R"("}]})";
}

std::string Label(const std::string& name, int y) {
    return R"({"name": ")" + name + R"(", "components": [)" + Box(y) + R"(, {"type": "Text"}]})";
}

// A menu object: its canvas, group and component (with those fields), a full-screen backdrop and children.
std::string MenuObject(const std::string& name, const std::string& component, const std::string& children) {
    // `component` is pasted into the component list as it stands, so it may hold several JSON
    // objects separated by commas, as the animated popups do. Menus start inactive. The comma
    // after the backdrop is written only when there are children, which keeps the JSON valid for
    // an empty string.
    return R"({"name": ")" + name + R"(", "active": false, "components": [)" + stretch +
           R"(, {"type": "Canvas"}, {"type": "CanvasGroup"}, )" + component + R"(], "children": [
             {"name": "Backdrop", "components": [)" +
           stretch + R"(, {"type": "Image"}, {"type": "CanvasGroup"}]})" + (children.empty() ? "" : ", " + children) +
           "]}";
}

// Holds the moving part of a popup apart from its backdrop, with a CanvasGroup of its own. The
// menu animations name the two separately, as "./Backdrop" and "./Content".
std::string Content(const std::string& children) {
    return R"({"name": "Content", "components": [)" + Box(0, 800, 1000) + R"(, {"type": "CanvasGroup"}],
               "children": [)" +
           children + "]}";
}

} // namespace

// The result has to be one valid JSON document. Fragments carry no separators of their own, so
// every ", " between siblings is written where they are joined.
std::string GameMenusScene() {
    // A lambda called on the spot, which keeps the `menu` helper local. `flags` is appended inside
    // the component's braces after `closeButton`, so it must start with a comma or be empty, as
    // for Bare, which leaves the flags at their defaults.
    const std::string gameMenu = [] {
        const auto menu = [](const std::string& name, const std::string& flags) {
            return MenuObject(name, R"({"type": "FixtureGameMenu", "closeButton": "./Close")" + flags + "}",
                              Button("Close", 700, "Button"));
        };
        return menu("Shop", R"(, "_showHeader": true, "_showHeaderTokens": true, "_hideCamera": true)") + ", " +
               menu("Research", R"(, "_showHeader": true, "_showHeaderMoney": false, "_hideCamera": true)") + ", " +
               menu("Bare", "");
    }();
    // Two components go on the same object, the popup and its animation, which is why
    // `_menuAnimation` is ".". The labels, buttons and icon sit one level down, hence the
    // "./Content/" in their paths.
    const std::string generic = MenuObject(
        "GenericPopup",
        R"({"type": "GenericPopup", "closeButton": "./Content/Close", "_menuAnimation": ".",
            "titleLabel": "./Content/Title", "messageLabel": "./Content/Message",
            "confirmButtonLabel": "./Content/ConfirmLabel", "confirmButton": "./Content/Confirm",
            "iconImage": "./Content/Icon"},
           {"type": "ShowUpMenuAnimation", "background": "./Backdrop", "content": "./Content"})",
        Content(Label("Title", 400) + ", " + Label("Message", 200) + ", " + Label("ConfirmLabel", -400) + ", " +
                R"({"name": "Icon", "components": [)" + Box(0) + R"(, {"type": "Image", "sprite": "icon_info"}]}, )" +
                Button("Confirm", -300) + ", " + Button("Close", 450, "Button")));
    // Same layout as the generic popup, but with a reject and a confirm button, each with its own
    // label, and no close button. The quit test finds its texts and buttons by these object names.
    const std::string binary =
        MenuObject("BinaryChoicePopup",
                   R"({"type": "BinaryChoicePopup", "_menuAnimation": ".", "titleLabel": "./Content/Title",
            "messageLabel": "./Content/Message", "rejectButtonLabel": "./Content/RejectLabel",
            "confirmButtonLabel": "./Content/ConfirmLabel", "rejectButton": "./Content/Reject",
            "confirmButton": "./Content/Confirm", "iconImage": "./Content/Icon"},
           {"type": "ShowUpMenuAnimation", "background": "./Backdrop", "content": "./Content"})",
                   Content(Label("Title", 400) + ", " + Label("Message", 200) + ", " + Label("RejectLabel", -450) +
                           ", " + Label("ConfirmLabel", -450) + ", " + R"({"name": "Icon", "components": [)" + Box(0) +
                           R"(, {"type": "Image", "sprite": "icon_quit"}]}, )" + Button("Reject", -300) + ", " +
                           Button("Confirm", -150)));
    // Has no `_menuAnimation` field and no Content object, so its close button hangs directly
    // under the menu.
    const std::string loading = MenuObject("LoadingPopup", R"({"type": "LoadingPopup", "closeButton": "./Close"})",
                                           Button("Close", 700, "Button"));
    // The price label is a child of the Finish button, not of Content, because BuyButton's
    // "./Price" is resolved from the button's own object.
    const std::string finishWait = MenuObject(
        "FinishWaitPopup",
        R"({"type": "FinishWaitPopup", "_menuAnimation": ".", "titleLabel": "./Content/Title",
            "timerLabel": "./Content/Timer", "progressBarSlider": "./Content/Progress",
            "finishButton": "./Content/Finish", "purchaseBuildersButton": "./Content/Builders"},
           {"type": "SlideBottomMenuAnimation", "background": "./Backdrop", "content": "./Content"})",
        Content(Label("Title", 400) + ", " + Label("Timer", 300) + ", " + R"({"name": "Progress", "components": [)" +
                Box(200) + R"(, {"type": "Slider"}]}, )" + R"({"name": "Finish", "components": [)" + Box(-300) +
                R"(, {"type": "Image"}, {"type": "BuyButton", "priceLabel": "./Price"}], "children": [)" +
                Label("Price", 0) + "]}, " + Button("Builders", -150)));
    // This popup is animated through an Animator instead of named parts. Its three states are
    // empty and it starts in Hidden; the button is a direct child of the menu.
    const std::string newVersion =
        MenuObject("NewVersionBrovan2Popup",
                   R"({"type": "NewVersionBrovan2Popup", "_menuAnimation": ".", "continueButton": "./Continue"},
                      {"type": "CinematicMenuAnimation"},
                      {"type": "Animator", "defaultState": "Hidden", "states": {"Hidden": {}, "Show": {}, "Hide": {}}})",
                   Button("Continue", -300));
    // The menus are already objects under Canvas/UI/Menus, so the UI installer is given no
    // layouts. The tests address "Canvas/UI" and its children by these names, and the menus
    // container, top bar, main menu and loading screen are found through the UI system's path
    // fields.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu", "_loadingScreen": "./LoadingScreen"},
        {"type": "BrovanUIInstaller", "uiSystem": "."}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [)" +
           stretch + R"(, {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                        {"type": "CanvasGroup"}, {"type": "SavingMainMenu"}],
         "children": [)" +
           Button("Open", -600) + R"(]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}],
         "children": [)" +
           gameMenu + ", " + generic + ", " + binary + ", " + loading + ", " + finishWait + ", " + newVersion + R"(]},
        {"name": "LoadingScreen", "active": false, "components": [)" +
           stretch + R"(, {"type": "Canvas"}, {"type": "CanvasGroup"},
           {"type": "BrovanLoadingScreen", "logo": "./Logo"}],
         "children": [{"name": "Logo", "components": [)" +
           Box(0) + R"(, {"type": "Image", "sprite": "logo"}]}]}]}]}]})";
}

GameMenusFixture::GameMenusFixture() {
    // Clears the static screen state first, so that the header and menu positions do not depend on
    // a test that ran earlier.
    Platform::Engine::Screen::Reset();
    Platform::SceneData::RegisterEngineComponents(registry);
    Core::UI::RegisterUIFrameworkComponents(registry);
    RegisterGameUIComponents(registry);
    // The scene text names this type, so it has to be registered before the read.
    registry.Register<FixtureGameMenu>("FixtureGameMenu");
    auto read = Platform::SceneData::SceneDataReader::Read(GameMenusScene(), "GameMenus.json", registry);
    // A constructor cannot use an ASSERT macro, so a failed read is recorded and the rest of the
    // set-up is skipped.
    EXPECT_TRUE(read.scene) << read.error;
    if (!read.scene) return;
    scene = std::move(read.scene);
    scene->Build(world, world.activeScene());
    scene->Wake();

    // From here to the installer call, everything the menu layer may ask for is bound to instances
    // owned by the test or found in the scene. Tests change or read these same objects, for
    // example `trials` to block the back key. A new dependency of an injected component needs its
    // binding in this block.
    container.Bind<Core::UI::FilteredInputModule>().FromInstance(Get<Core::UI::FilteredInputModule>("EventSystem"));
    container.Bind<Camera::IBrovanCameraService>().FromInstance(camera);
    container.Bind<Tutorial::IBrovanTutorialsHelper>().FromInstance(tutorials);
    container.Bind<Dialog::IDialogService>().FromInstance(dialogs);
    container.Bind<IGameSaver>().FromInstance(saver);
    container.Bind<Events::IGameplayEventsListener>().FromInstance(events);
    container.Bind<Core::Audio::ISoundService>().FromInstance(sounds);
    container.Bind<IShopMenuController>().FromInstance(shop);
    container.Bind<Currency::ICurrencyService>().FromInstance(currencies);
    container.Bind<Trial::TrialSystem>().FromInstance(trials);
    // The installer adds its own bindings to those above, and injection comes after both, so that
    // components see the complete set.
    Get<BrovanUIInstaller>("Canvas/UI").InstallBindings(container);
    for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
        Platform::DI::SceneInjection::InjectGameObject(container, *root);
    ui = &Get<BrovanUISystem>("Canvas/UI");
    // The three plain fixture menus are initialised by hand, after injection and before the UI
    // system starts.
    for (const char* name : {"Shop", "Research", "Bare"}) Menu(name).Initialize();
    ui->Initialize();
    // The game root ticks the UI system each frame.
    world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
    // Each test starts with the main menu shown and its transition finished. This start-up is also
    // where the first entry in `saver.saves` comes from.
    ui->ShowMainMenu({});
    Play();
}

GameMenusFixture::~GameMenusFixture() {
    // `ui` is set only after the constructor's early return, so it is tested here. Disposing comes
    // first in the body, before any member is destroyed.
    if (ui) ui->Dispose();
    Platform::Engine::Screen::Reset();
}

std::vector<std::string> GameMenusFixture::Stack() const {
    std::vector<std::string> names;
    // Keeps the order of MenusStack, bottom first: pushing Shop and then Research gives {"Shop",
    // "Research"}. Needs a fixture whose set-up completed, since `ui` is used without a test.
    for (const Core::UI::Menu* m : ui->MenusStack()) names.push_back(m->name());
    return names;
}

} // namespace Tamsel::Brovan::Game::UI::Testing
