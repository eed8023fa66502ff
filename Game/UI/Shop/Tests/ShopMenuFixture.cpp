/*
 * Writes a complete shop scene as JSON text, loads it into a world of its own and brings the UI up
 * to a closed shop that is ready to open. Section and TopBox produce the repeated pieces,
 * ShopScene joins them, and the constructor reads, builds, binds, injects and initialises in that
 * order. From then on world frames tick the UI system, so a test moves time by stepping the world.
 * A scene that fails to read leaves the menu null, which a test has to check first.
 */
#include "Game/UI/Shop/Tests/ShopMenuFixture.h"

namespace Tamsel::Brovan::Game::UI::Testing {

namespace {

// Anchors on opposite corners with no extra size make the box fill its parent.
const std::string stretch =
    R"({"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";

// A box hung from its parent's top edge, `down` units below it.
std::string TopBox(int down, int height) {
    // The y axis points up, so the distance goes in negated: TopBox(300, 200) sits at [0, -300]
    // and covers 300 to 500 units below the parent's top.
    return R"({"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
               "anchoredPosition": [0, )" +
           std::to_string(-down) + R"(], "sizeDelta": [1000, )" + std::to_string(height) + "]}";
}

// From the section's top the header covers 0 to 100, the first card 100 to 300 and the second 300
// to 500, which leaves 100 units empty before the next section.
std::string Section(int index, bool namedNoAdsCard) {
    // The same name goes into the card list's path and the child object, since the path has to
    // find that object. Only section 0 can carry the no-ads name, so at most one card bears it.
    const std::string second = index == 0 && namedNoAdsCard ? ShopMenu::NO_ADS_WIDGET : "Card1";
    return R"({"name": "Section)" + std::to_string(index) + R"(", "components": [
        {"type": "RectTransform", "sizeDelta": [1000, 600]},
        {"type": "ShopTabBaseContent", "shopWidgets": ["./Card0", "./)" +
           second + R"("], "contentButton": "./Header"}],
      "children": [
        {"name": "Header", "components": [)" +
           TopBox(0, 100) + R"(, {"type": "Image"}, {"type": "ButtonBase"}]},
        {"name": "Card0", "components": [)" +
           TopBox(100, 200) + R"(, {"type": "CountingShopWidget"}]},
        {"name": ")" +
           second + R"(", "components": [)" + TopBox(300, 200) + R"(, {"type": "CountingShopWidget"}]}]})";
}

} // namespace

std::string ShopScene(bool namedNoAdsCard) {
    std::string sections, contents;
    for (int i = 0; i < 5; ++i) {
        // The spacer follows the sections in the children array, so each section ends with a
        // comma; the paths fill their array alone, so there the comma precedes every entry but the
        // first.
        sections += Section(i, namedNoAdsCard) + ", ";
        contents += std::string(i ? ", " : "") + "\"./Scroll/Viewport/Content/Section" + std::to_string(i) + "\"";
    }
    // Five sections of 600 units and a spacer of 1000 fill the 4000-unit content; behind a
    // 1000-unit viewport that leaves 3000 units to scroll. Without the spacer the fifth section,
    // 2400 units down, could not reach the top of the view. Inertia is off so that leftover speed
    // does not carry the position past where a scroll ends.
    return R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "UI", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
        {"type": "BrovanUISystem", "_uiContainer": ".", "_menusContainer": "./Menus", "_topBarRect": "./TopBar"},
        {"type": "BrovanUIInstaller", "uiSystem": "."}, {"type": "ShopMenuInstaller", "uiSystem": "."}],
      "children": [
        {"name": "TopBar", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                           "pivot": [0.5, 1], "sizeDelta": [0, 200]}]},
        {"name": "Menus", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}],
         "children": [
          {"name": "ShopMenu", "active": false, "components": [)" +
           stretch + R"(, {"type": "Canvas"}, {"type": "CanvasGroup"},
             {"type": "ShopMenu", "closeButton": "./Close", "scrollRect": "./Scroll", "_showHeader": true,
              "tabContents": [)" +
           contents + R"(]}],
           "children": [
             {"name": "Close", "components": [{"type": "RectTransform", "anchoredPosition": [400, 850],
                                               "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"}]},
             {"name": "Scroll", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]},
                {"type": "Image"},
                {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport", "inertia": false}],
              "children": [
                {"name": "Viewport", "components": [)" +
           stretch + R"(, {"type": "RectMask2D"}],
                 "children": [
                   {"name": "Content", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                       "sizeDelta": [0, 4000]},
                      {"type": "LayoutGroup", "direction": "Vertical"}],
                    "children": [)" +
           sections + R"({"name": "Spacer", "components": [{"type": "RectTransform", "sizeDelta": [1000, 1000]}]}
                    ]}]}]}]}]}]}]}]})";
}

ShopMenuFixture::ShopMenuFixture(bool namedNoAdsCard) {
    // The screen's state is static and outlives a fixture, so it is reset here and again on
    // destruction.
    Platform::Engine::Screen::Reset();
    // The component types named in the scene text have to be in the registry before the read
    // below.
    Platform::SceneData::RegisterEngineComponents(registry);
    Core::UI::RegisterUIFrameworkComponents(registry);
    RegisterGameUIComponents(registry);
    RegisterShopMenuComponents(registry);
    registry.Register<CountingShopWidget>("CountingShopWidget");
    auto read = Platform::SceneData::SceneDataReader::Read(ShopScene(namedNoAdsCard), "Shop.json", registry);
    EXPECT_TRUE(read.scene) << read.error;
    // Both ui and menu stay null here, and the destructor then skips the dispose.
    if (!read.scene) return;
    scene = std::move(read.scene);
    scene->Build(world, world.activeScene());
    scene->Wake();
    Platform::Engine::SceneObject* ui_ = Platform::UI::UITree::Find(world, "Canvas/UI", true);
    container.Bind<Platform::Engine::World>().FromInstance(world);
    container.Bind<Core::UI::FilteredInputModule>().FromInstance(
        *Platform::UI::UITree::Find(world, "EventSystem", true)->GetComponent<Core::UI::FilteredInputModule>());
    // The order matters: the shop's installer binds the menu that the UI's installer has put into
    // the menus container.
    ui_->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
    ui_->GetComponent<ShopMenuInstaller>()->InstallBindings(container);
    // Injection waits for both installers so that components can resolve what either one bound.
    for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
        Platform::DI::SceneInjection::InjectGameObject(container, *root);
    ui = ui_->GetComponent<BrovanUISystem>();
    menu = &container.Resolve<ShopMenu>();
    ui->Initialize();
    world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
    world.Run(2);
}

ShopMenuFixture::~ShopMenuFixture() {
    // The members are destroyed after this body, so the UI is disposed while the world, the scene
    // and the container still exist.
    if (ui) ui->Dispose();
    Platform::Engine::Screen::Reset();
}

CountingShopWidget& ShopMenuFixture::Card(int section, int card) {
    // The number is cast straight to a focus target and neither pointer is checked, so pass a
    // section from 0 to 4 and a card of 0 or 1.
    auto* content = menu->Section(static_cast<eFocusTarget>(section));
    return *dynamic_cast<CountingShopWidget*>(content->GetChildWidget(card));
}

bool ShopMenuFixture::StepUntilShown() {
    // Visibility is tested before each step, so a shop already shown costs no frame and the loop
    // stops on the very frame it appears.
    for (int frame = 0; frame < 120 && !menu->IsVisible(); ++frame) world.Step();
    return menu->IsVisible();
}

} // namespace Tamsel::Brovan::Game::UI::Testing
