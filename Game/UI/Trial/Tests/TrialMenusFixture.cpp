/*
 * Builds the game's UI from a small scene written as text and runs it to a settled start, so that
 * a test built on the fixture begins with the main menu asked for and the three trial controllers
 * resolved. Component types are registered first, then the scene is read, built and woken, then
 * bindings are installed and injected, and last the UI is initialized and ticked. Screen and
 * culture are process-wide state, so they are set on the way in and reset on the way out.
 */
#include "Game/UI/Trial/Tests/TrialMenusFixture.h"

#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Trial/TrialMenusInstaller.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Globalization/CultureInfo.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/SceneManagement/SceneManager.h"

namespace Tamsel::Brovan::Game::UI::Testing {

namespace {

// The trial menus are not spelled out here: the installer gets their four layout names, and the
// tests find them under Menus, beside Shop. Objects are looked up by path, so renaming or moving
// one breaks those lookups.
const char* const Scene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar",
         "_mainMenu": "./MainMenu"},
        {"type": "BrovanUIInstaller", "uiSystem": ".",
         "layouts": ["Brovan/UI/Trial/TrialStartMenu", "Brovan/UI/Trial/TrialArgumentMenu",
                     "Brovan/UI/Trial/TrialEndMenu", "Brovan/UI/Trial/TrialProgressHeader"]}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "MainMenu", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                            {"type": "Canvas", "overrideSorting": true, "sortingLayerName": "UI", "sortingOrder": 50},
                                            {"type": "CanvasGroup"}, {"type": "SavingMainMenu"}]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}],
         "children": [
           {"name": "Shop", "active": false,
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "FixtureShopMenu", "closeButton": "./Close"}],
            "children": [{"name": "Backdrop", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                             {"type": "Image"}]},
                         {"name": "Close", "components": [{"type": "RectTransform", "anchoredPosition": [0, 700], "sizeDelta": [200, 100]},
                                                          {"type": "Image"}, {"type": "Button"}]}]}]}]}]}]})";

} // namespace

TrialMenusFixture::TrialMenusFixture() {
    Platform::Engine::Screen::Reset();
    // The start card's date follows the culture and the clock's local offset. With en-US and an
    // offset of 0, NOW reads as March 05, 2026 whatever the machine's own settings.
    Platform::Globalization::CultureInfo::SetCurrentCulture(*Platform::Globalization::CultureInfo::GetCulture("en-US"));
    clock.SetLocalOffsetSeconds(0);
    // The scene text names its components by type, so the types, FixtureShopMenu included, must be
    // registered before the read.
    Platform::SceneData::RegisterEngineComponents(registry);
    Core::UI::RegisterUIFrameworkComponents(registry);
    RegisterGameUIComponents(registry);
    RegisterTrialMenusComponents(registry);
    registry.Register<FixtureShopMenu>("FixtureShopMenu");
    Platform::SceneManagement::SceneManager::Of(world).SetRegistry(registry);
    auto read = Platform::SceneData::SceneDataReader::Read(Scene, "TrialMenus.json", registry);
    EXPECT_TRUE(read.scene) << read.error;
    // ASSERT_TRUE cannot be used in a constructor, so EXPECT_TRUE records the failure and set-up
    // stops here, with ui and the controllers still null.
    if (!read.scene) return;
    scene = std::move(read.scene);
    scene->Build(world, world.activeScene());
    scene->Wake();

    using Platform::UI::UITree;
    container.Bind<Platform::Engine::World>().FromInstance(world);
    container.Bind<Core::UI::FilteredInputModule>().FromInstance(
        *UITree::Find(world, "EventSystem")->GetComponent<Core::UI::FilteredInputModule>());
    container.Bind<Platform::Engine::DeviceClock>().FromInstance(clock);
    container.Bind<Events::IGameplayEventsListener>().FromInstance(events);
    container.Bind<Brovan::Trial::TrialSystem>().FromInstance(trials);
    // Bound before it has a ui or a menu: until both are set below, its Show only notes the
    // target.
    container.Bind<IShopMenuController>().FromInstance(shop);
    UITree::Find(world, "Canvas/UI")->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
    InstallTrialMenus(container);
    // Injection follows both installers, so that the components can resolve what those have bound.
    for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
        Platform::DI::SceneInjection::InjectGameObject(container, *root);
    ui = UITree::Find(world, "Canvas/UI")->GetComponent<BrovanUISystem>();
    shop.ui = ui;
    shop.menu = UITree::Find(world, Menus + "Shop", true)->GetComponent<FixtureShopMenu>();
    shop.menu->Initialize();
    start = &container.Resolve<TrialStartMenuController>();
    argument = &container.Resolve<TrialArgumentMenuController>();
    end = &container.Resolve<TrialEndMenuController>();
    ui->Initialize();
    world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
    ui->ShowMainMenu({});
    // 30 frames are 0.5 s at the 60 frames a second that Frames counts with.
    world.Run(30);
}

// ui is null when the scene could not be read. Otherwise it is disposed here, while the world and
// the container are still alive, as members are destroyed only after this body.
TrialMenusFixture::~TrialMenusFixture() {
    if (ui) ui->Dispose();
    Platform::Globalization::CultureInfo::ResetCurrentCulture();
    Platform::Engine::Screen::Reset();
}

// Keeps the order of MenusStack, newest last: a shop opened over a turn gives TrialArgumentMenu,
// Shop.
std::vector<std::string> TrialMenusFixture::Stack() const {
    std::vector<std::string> names;
    for (const Core::UI::Menu* m : ui->MenusStack()) names.push_back(m->name());
    return names;
}

} // namespace Tamsel::Brovan::Game::UI::Testing
