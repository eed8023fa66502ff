#pragma once

#include "Core/Game/UI/UISystem.h"
#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Trial {
class TrialSystem;
}

namespace Tamsel::Brovan::Game {
class IGameSaver;
namespace Camera {
class IBrovanCameraService;
}
namespace Tutorial {
class IBrovanTutorialsHelper;
}
namespace UI::Dialog {
class IDialogService;
}
} // namespace Tamsel::Brovan::Game

namespace Tamsel::Brovan::Game::UI {

class BinaryChoicePopupController;
class BrovanHeader;
class BrovanLoadingScreen;
class BrovanMenu;
class DefaultBrovanUISystem;
class IMainMenuController;
class IMenuController;
class TrialProgressHeader;

// The game's UI system on the core menu stack: it owns the header, the loading screen, the dialog service and
// the menu controllers, and follows every push and pop: the header shows the top menu's tabs (the default
// ones when the stack empties) or hides, the world camera hides behind the first camera-hiding menu, and the
// gameplay-event hub hears each menu open and close. The back key on an empty stack offers to quit.
class BrovanUISystem : public Core::UI::UISystem, public IBrovanUISystem, public IBrovanMenuStack {
public:
    // The controllers of the menus built in the modules above this one, each bound as an IMenuController
    // under its name, which the UI system sets up and tears down in their places.
    static constexpr const char* TRIAL_START_MENU_CONTROLLER = "trialStartMenuController";
    static constexpr const char* TRIAL_ARGUMENT_MENU_CONTROLLER = "trialArgumentMenuController";
    static constexpr const char* TRIAL_END_MENU_CONTROLLER = "trialEndMenuController";
    static constexpr const char* SEASON_OFFER_MENU_CONTROLLER = "seasonOfferMenuController";
    static constexpr const char* POST_SEASON_OFFER_MENU_CONTROLLER = "postSeasonOfferMenuController";
    static constexpr const char* INVESTIGATIONS_MENU_CONTROLLER = "investigationsMenuController";
    static constexpr const char* UPGRADE_INVESTIGATION_POPUP_CONTROLLER = "upgradeInvestigationPopupController";
    static constexpr const char* SPECIAL_CASE_MENU_CONTROLLER = "specialCaseMenuController";
    static constexpr const char* SEASON_PRIZE_MENU_CONTROLLER = "seasonPrizeMenuController";

    Platform::Engine::Ref<BrovanLoadingScreen> _loadingScreen;
    Platform::Engine::Ref<TrialProgressHeader> _trialProgressHeader;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        Core::UI::UISystem::DescribeFields(f);
        f("_loadingScreen", &BrovanUISystem::_loadingScreen);
        f("_trialProgressHeader", &BrovanUISystem::_trialProgressHeader);
    }

    BrovanUISystem();
    ~BrovanUISystem() override;

    // The input filter, the controllers and the menus still stood in; the services once it initialises.
    void Inject(Platform::DI::DiContainer& container) override;

    // The services (unless given), the core stack's, then the game's: the header, every controller in the game's order,
    // the dialog service.
    void Initialize() override;
    void Tick(float deltaTime) override { UISystem::Tick(deltaTime); }
    void Dispose() override;
    void ShowMainMenu(std::function<void()> onFinished) override { UISystem::ShowMainMenu(std::move(onFinished)); }

    // The scene's header bar while it lives, else the UI system's own.
    IBrovanHeader& Header() override;
    void SetHeader(BrovanHeader& sceneHeader);
    // The main menu's VIP button, with the VIP handed to the VIP menu.
    void ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) override;
    void HideVipButton() override;
    // The VIP button as the stand-in VIP menu keeps it, and the VIP handed to that menu.
    bool IsVipButtonShown() const;
    std::shared_ptr<Brovan::Vip::BrovanVipController> ShownVip() const;
    BrovanLoadingScreen* LoadingScreen() const { return _loadingScreen.Get(); }
    // The header over the court; none in a scene without one.
    UI::TrialProgressHeader* GetTrialProgressHeader() const { return _trialProgressHeader.Get(); }
    Platform::UI::RectTransform* Container() const { return _uiContainer.Get(); }
    // The top game menu, and the one just below it; none when there is no such menu.
    BrovanMenu* CurrentMenuInStack() const;
    BrovanMenu* NextMenuInStack() const;

    IWelcomeMenuController& WelcomeMenuController() override { return *welcome; }
    ISalesMenuController& SalesMenuController() override { return *sales; }
    ISeasonOfferMenuController& SeasonOfferMenuController() override { return *seasonOffer; }
    IPostSeasonOfferMenuController& PostSeasonOfferMenuController() override { return *postSeasonOffer; }

    bool IsMenuStackEmpty() const override { return MenusStack().empty(); }
    // Tells the top menu, when it shows a zone's improvements.
    void NotifyTopMenuImproveLevelUp() override;
    std::vector<IBrovanMenu*> OpenMenus() const override;
    Platform::Async::Task<> HideTopMostMenuAsync() override { return UISystem::HideTopMostMenuAsync(); }

    // Whether the first menu hides the camera and the second (none, or not a game menu) does not.
    static bool HideCameraIsValid(const BrovanMenu* current, const BrovanMenu* next);

    // Set when the scene is composed; tests set them directly.
    struct Services {
        Camera::IBrovanCameraService* camera = nullptr;
        Tutorial::IBrovanTutorialsHelper* tutorialsHelper = nullptr;
        Dialog::IDialogService* dialogService = nullptr;
        Brovan::Trial::TrialSystem* trialSystem = nullptr;
        IGameSaver* gameSaver = nullptr;
        Events::IGameplayEventsListener* gameplayEvents = nullptr;
        BinaryChoicePopupController* binaryChoicePopup = nullptr;
    };
    void InjectServices(const Services& services) {
        this->services = services;
        servicesInjected = true;
    }
    // The controllers the UI system sets up and tears down, in the game's order.
    void SetControllers(std::vector<IMenuController*> controllers) { this->controllers = std::move(controllers); }

protected:
    void AdjustForNotch() override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    void OnMenuShowStarted(Core::UI::Menu& menu) override;
    void OnMenuShowFinished(Core::UI::Menu& menu) override;
    void OnMenuHideStarted(Core::UI::Menu& menu) override;
    void OnMenuHideFinished(Core::UI::Menu& menu) override;
    void ShowCloseGamePopup() override;

private:
    // The service given, else the bound one, looked up once.
    template <class T>
    T* Find(T*& service);
    void ShowHeaderOf(const BrovanMenu& menu);
    // The main menu's controller, when one is bound.
    IMainMenuController* MainMenuController() const;
    void Quit();

    Services services;
    bool servicesInjected = false;
    Platform::DI::DiContainer* container = nullptr;
    std::vector<IMenuController*> controllers;
    // The header bar's stand-in, until the scene has one.
    std::unique_ptr<DefaultBrovanHeader> ownHeader;
    Platform::Engine::Ref<BrovanHeader> sceneHeader;
    // The menus not built yet close as soon as they are shown.
    std::unique_ptr<DefaultBrovanUISystem> standIns;
    IWelcomeMenuController* welcome = nullptr;
    ISalesMenuController* sales = nullptr;
    ISeasonOfferMenuController* seasonOffer = nullptr;
    IPostSeasonOfferMenuController* postSeasonOffer = nullptr;
    bool _isInitialized = false;
};

} // namespace Tamsel::Brovan::Game::UI
