// The framework's sample sales menu from a layout, tapped by name, over a sales system that answers as told.
#include "Core/Game/Base/System/Sale.h"
#include "Core/Game/Base/Warehouses/DataWarehouse.h"
#include "Core/Game/InApp/ISalesSystem.h"
#include "Core/Game/InApp/UI/ExampleSalesMenu.h"
#include "Core/Game/InApp/UI/SaleButton.h"
#include "Core/Game/InApp/UI/SalesMenuComponents.h"
#include "Core/Game/Messaging/MessageBus.h"
#include "Core/Game/Server/Calls/CallPurchaseSale.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::InApp;
using namespace Tamsel::Core::InApp::UI;
using Platform::UI::UITree;
using Tamsel::Core::Game::Base::System::ISale;

// The menu's object starts inactive, and its two references are paths relative to it. Template
// holds the Image, the Button and the SaleButton on one object, so a test can read the sprite and
// the interactable state straight from a shown button's object; only the label sits on a child.
const char* const Layout = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Sales", "active": false,
   "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"},
                  {"type": "ExampleSalesMenu", "buttonTemplate": "./Template", "content": "./Content"}],
   "children": [
     {"name": "Content", "components": [{"type": "RectTransform"}]},
     {"name": "Template", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]},
                                         {"type": "Image", "sprite": "sale_normal"}, {"type": "Button"},
                                         {"type": "SaleButton", "normalSprite": "sale_normal",
                                          "successSprite": "sale_bought", "errorSprite": "sale_failed"}],
      "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})";

// Buys what it is asked for as told, and records it.
struct AnsweringSales : ISalesSystem {
    // Answers before it returns, so the sprite, the lock and the added button can be checked right
    // after a tap. The id is recorded ahead of the answer, which makes failed purchases count in
    // `bought` too.
    void Purchase(const std::string& saleId, OnSalePurchased onSuccess, OnDone onFailure) override {
        bought.push_back(saleId);
        if (succeed) {
            Tamsel::Core::CallPurchaseSale call;
            onSuccess(call);
        } else {
            onFailure();
        }
    }
    void Refresh(OnDone onSuccess, OnDone) override { onSuccess(); }
    void RefreshWarehouses() override {}
    void Initialize() override {}
    EError LastOperationError() const override { return EError::NONE; }
    int LastServerErrorCode() const override { return 0; }
    std::vector<std::string> bought;
    bool succeed = true;
};

class ExampleSalesMenuTest : public ::testing::Test {
protected:
    // The order matters: component types are registered before the layout that names them is read,
    // and the warehouse, sales system and bus are bound before the menu is injected from the
    // container. Initialize comes last, once the menu has what it was injected with.
    void SetUp() override {
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterSalesMenuComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(Layout, "Sales.json", registry);
        ASSERT_TRUE(read.scene) << read.error;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        container.Bind<Tamsel::Core::Game::Base::Warehouses::IWarehouse<ISale>>().FromInstance(warehouse);
        container.Bind<ISalesSystem>().FromInstance(sales);
        container.Bind<Tamsel::Messaging::IMessageBus>().FromInstance(bus);
        scene->Wake();
        // The layout declares this object inactive, so the lookup has to accept inactive objects.
        auto* object = UITree::Find(world, "Sales", true);
        ASSERT_TRUE(object);
        menu = object->GetComponent<ExampleSalesMenu>();
        ASSERT_TRUE(menu);
        menu->Inject(container);
        menu->Initialize();
    }
    // Puts a sale on offer. Its id lives in the record it is associated with, and the same id is
    // its key in the warehouse. Call it before Open, since the menu builds its buttons from the
    // warehouse ahead of each show.
    void Offer(const std::string& id) {
        auto record = std::make_shared<Tamsel::Core::Game::Base::Model::SaleDynamicModel>();
        record->id = id;
        auto sale = std::make_shared<Tamsel::Core::Game::Base::System::Sale>();
        sale->AssociateWith(record);
        warehouse.Register(id, sale);
    }
    // Reads the ids the buttons hold, not the text they display, so a wrong label text would go
    // unnoticed here.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (SaleButton* button : menu->Buttons()) labels.push_back(button->SaleId());
        return labels;
    }
    // Show only starts the slide, which takes SlideSeconds (0.2), so the world is run on until the
    // menu has settled; the checks of visibility and alpha depend on that.
    void Open() {
        menu->Show();
        world.Run(20);
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    Tamsel::Core::Game::Base::Warehouses::DataWarehouse<ISale> warehouse;
    AnsweringSales sales;
    Tamsel::Messaging::MessageBus bus;
    ExampleSalesMenu* menu = nullptr;
};

// Two sales are shown, hidden and shown again. The second opening must list two ids and not four,
// which proves that the buttons of the first showing are removed before the new ones are added.
TEST_F(ExampleSalesMenuTest, ItSlidesInWithAButtonPerSaleAndOut) {
    Offer("FLASH");
    Offer("WEEKEND");
    Open();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(menu->canvasGroup()->alpha, 1.0f);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"FLASH", "WEEKEND"}));
    ASSERT_EQ(menu->Buttons().size(), 2u);
    EXPECT_EQ(menu->Buttons().front()->gameObject().transform().parent(),
              &UITree::Find(world, "Sales/Content")->transform());
    EXPECT_FALSE(UITree::IsShown(world, "Sales/Template")) << "the pool's original";
    menu->Hide();
    world.Run(20);
    EXPECT_FALSE(menu->IsVisible());
    Open();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"FLASH", "WEEKEND"})) << "built again, from the pool";
}

TEST_F(ExampleSalesMenuTest, ATappedSaleIsBoughtThenShowsHowItEndedAndAButtonPerSaleIsAdded) {
    Offer("FLASH");
    Open();
    ASSERT_EQ(menu->Buttons().size(), 1u);
    // The pointer stays usable after the purchase, because the end of a purchase adds buttons and
    // leaves those already shown in place.
    SaleButton* first = menu->Buttons().front();
    // Taken, though the bought button turns itself off as it is clicked.
    EXPECT_EQ(UITree::Tap(first->gameObject()).result, UITree::TapResult::Tapped);
    EXPECT_EQ(sales.bought, std::vector<std::string>{"FLASH"});
    EXPECT_EQ(first->gameObject().GetComponent<Platform::UI::Image>()->sprite, "sale_bought");
    EXPECT_FALSE(first->gameObject().GetComponent<Platform::UI::Button>()->interactable);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"FLASH", "FLASH"})) << "added beside the one shown";

    sales.succeed = false;
    // The last button is the one the first purchase added. It was never clicked, so it is still
    // interactable and can be tapped, while the first one is locked.
    SaleButton* second = menu->Buttons().back();
    UITree::Tap(second->gameObject());
    EXPECT_EQ(second->gameObject().GetComponent<Platform::UI::Image>()->sprite, "sale_failed");
    // One success and one failure make two requests, as the fake records both kinds.
    EXPECT_EQ(sales.bought.size(), 2u);
    // A direct call goes past the lock: OnClick checks only the id and the sales system, not
    // whether the button is interactable, so the count goes from 2 to 3.
    first->OnClick();
    EXPECT_EQ(sales.bought.size(), 3u) << "code may still click it";
}

} // namespace
