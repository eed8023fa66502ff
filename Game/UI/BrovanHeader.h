#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/Widgets/Header/HeaderTabWidget.h"
#include "Game/UI/Widgets/Header/MoneyChangedTabWidget.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"

#include <string>

namespace Tamsel::Brovan::Builders {
class IBuildersService;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Flags {
class IFlagsProviderService;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeService;
}
namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}
namespace Tamsel::Brovan::Game::Tutorial {
struct TutorialSettings;
}

namespace Tamsel::Brovan::Game::UI {

class IBrovanMenuStack;
class IShopMenuController;

// The strip of currency tabs at the top of the screen: money with the vault's fill, prestige, idle over all
// builders, gems, lawyer tokens and season points, and the money-change notice. It slides down into place and
// up out of sight as menus open and close, the last request winning, and its money, gems and builders tabs
// open the shop on their section.
class BrovanHeader : public Core::UI::BaseWidget, public IBrovanHeader, public Platform::DI::IInjectable {
public:
    // How far the bar moves up when it hides, in canvas units.
    static constexpr float OUT_POS_Y = 200.0f;
    // Under every menu: the first stacked menu draws at 100.
    static constexpr int DEFAULT_ORDER_IN_LAYER = 99;
    static constexpr float SLIDE_DURATION = 0.15f;
    static constexpr const char* GLOBAL_FLAGS = "GLOBAL";

    Platform::Engine::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    Platform::Engine::Ref<Platform::UI::Canvas> _canvas;
    Platform::Engine::Ref<HeaderTabWidget> _moneyTab;
    Platform::Engine::Ref<HeaderTabWidget> _prestigeTab;
    Platform::Engine::Ref<HeaderTabWidget> _buildersTab;
    Platform::Engine::Ref<HeaderTabWidget> _gemsTab;
    Platform::Engine::Ref<HeaderTabWidget> _tokensTab;
    Platform::Engine::Ref<HeaderTabWidget> _seasonPointsTab;
    Platform::Engine::Ref<MoneyChangedTabWidget> _moneyChangedTab;

    static void DescribeFields(Platform::Fields::Fields<BrovanHeader>& f) {
        f("_canvasGroup", &BrovanHeader::_canvasGroup).Required();
        f("_canvas", &BrovanHeader::_canvas);
        f("_moneyTab", &BrovanHeader::_moneyTab).Required();
        f("_prestigeTab", &BrovanHeader::_prestigeTab).Required();
        f("_buildersTab", &BrovanHeader::_buildersTab).Required();
        f("_gemsTab", &BrovanHeader::_gemsTab).Required();
        f("_tokensTab", &BrovanHeader::_tokensTab).Required();
        f("_seasonPointsTab", &BrovanHeader::_seasonPointsTab).Required();
        f("_moneyChangedTab", &BrovanHeader::_moneyChangedTab).Required();
    }

    struct Services {
        Brovan::Currency::ICurrencyService* currencies = nullptr;
        const IBrovanMenuStack* menus = nullptr;
        Brovan::Flags::IFlagsProviderService* flags = nullptr;
        const Tutorial::TutorialSettings* tutorialSettings = nullptr;
        const Brovan::Builders::IBuildersService* builders = nullptr;
        const Brovan::Prestige::IPrestigeService* prestige = nullptr;
        const Season::ISeasonUIAdapter* season = nullptr;
        IShopMenuController* shop = nullptr;
    };
    // The services bound, and the UI system takes this bar in place of its own.
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectServices(const Services& services) { this->services = services; }

    void Initialize() override { BaseWidget::Initialize(); }
    void Dispose() override { BaseWidget::Dispose(); }
    void Tick(float deltaTime) override { BaseWidget::Tick(deltaTime); }

    Platform::Tween::Sequence Show(bool showMoney, bool showPrestige, bool showBuilders, bool showGems, bool showTokens,
                                   bool showSeasonPoints) override;
    Platform::Tween::Sequence Hide() override;
    void SetBlockShow(bool block) override { _blockShow = block; }
    bool IsVisible() const override { return gameObject().activeInHierarchy(); }

    void ChangeSortingOrder(int orderLayer) override;
    void ResetSortingLayer() override;
    bool IsOverMenu() const { return _isOverMenu; }

    void Refresh() override;
    void RefreshPrestige() override;
    void RefreshAllCurrencies() override;
    void RefreshMoney() override;
    void RefreshGems() override;
    void RefreshTokens() override;
    void RefreshBuilders() override;
    void RefreshSeasonPoints() override;
    // While a season is active.
    bool ShouldSpecialCasesBeVisible() const;

    void ShowMoneyChangedTab(double amount, const std::string& conceptText) override;
    void HideMoneyChangedTab() override;

    // The "GLOBAL" flag, or true whenever tutorials are disabled.
    bool GetGlobalFlag(const std::string& id) const;
    void ForceGlobalFlag(const std::string& id);
    void ForceGemsShow() override { ForceGlobalFlag("GEMS_VISIBLE"); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    template <class F>
    void ForEachTab(F f) const;
    bool IsSeasonActive() const;

    Services services;
    float _inPosY = 0.0f;
    Platform::Tween::Sequence _showSequence;
    bool _blockShow = false;
    bool _isOverMenu = false;
    int gemsListener = 0;
    int moneyListener = 0;
    int buildersListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
