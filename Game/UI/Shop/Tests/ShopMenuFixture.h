#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Shop/ShopMenu.h"
#include "Game/UI/Shop/ShopMenuController.h"
#include "Game/UI/Shop/ShopMenuInstaller.h"
#include "Game/UI/Widgets/Shop/ShopBaseWidget.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::UI::Testing {

// A card that counts its refreshes.
class CountingShopWidget : public ShopBaseWidget {
public:
    static void DescribeFields(Platform::Fields::Fields<CountingShopWidget>& f) { ShopBaseWidget::DescribeFields(f); }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

// The shop on the game's UI: a 1000-unit view over five sections of 600 units (each a 100-unit header button
// over two 200-unit cards) and 1000 units below them, so that a section k's top is at position 1 - 600k/3000.
// The second card of the first section bears the no-ads name unless told otherwise.
std::string ShopScene(bool namedNoAdsCard);

class ShopMenuFixture {
public:
    explicit ShopMenuFixture(bool namedNoAdsCard = true);
    ~ShopMenuFixture();

    ShopMenu& Menu() { return *menu; }
    IShopMenuController& Shop() { return container.Resolve<IShopMenuController>(); }
    float Position() const { return menu->scrollRect->verticalNormalizedPosition(); }
    CountingShopWidget& Card(int section, int card);
    int HeaderRefreshes() { return dynamic_cast<DefaultBrovanHeader&>(ui->Header()).Refreshes(); }
    std::string Tap(const std::string& path) {
        return Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/ShopMenu/" + path).ToString();
    }
    // Frames until the shop is shown (at most two seconds); false when it never is.
    bool StepUntilShown();
    void Play(float seconds) { world.Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    BrovanUISystem* ui = nullptr;
    ShopMenu* menu = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI::Testing
