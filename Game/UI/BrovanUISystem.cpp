/*
 * Drives the game's side of the menu stack. Inject gathers the menu controllers into one ordered
 * list and keeps the container, through which Find fetches services when first needed.
 * InitializeInternal and DisposeInternal walk that list and switch _isInitialized, the flag that
 * decides whether menu events may touch the header and camera. The four show and hide hooks then
 * compare the menu concerned with its neighbour on the stack to choose header tabs and camera
 * visibility, and pass openings and closings on to the gameplay-event hub.
 */
#include "Game/UI/BrovanUISystem.h"

#include "Game/Camera/IBrovanCameraService.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Game/UI/Dialog/IDialogService.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IZoneImprovementsListWidgetEventListener.h"
#include "Game/UI/IMainMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Popups/BrovanLoadingScreen.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Game/UI/Popups/GenericPopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Game/UI/Popups/NewVersionBrovan2PopupController.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Log.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Log;

// The four menu pointers start on standIns, so their accessors can dereference them even before
// Inject. This relies on the class declaring standIns ahead of them, because members initialise in
// declaration order.
BrovanUISystem::BrovanUISystem()
    : ownHeader(std::make_unique<DefaultBrovanHeader>()), standIns(std::make_unique<DefaultBrovanUISystem>()),
      welcome(standIns.get()), sales(standIns.get()), seasonOffer(standIns.get()), postSeasonOffer(standIns.get()) {}

// Defined here because the header only forward-declares DefaultBrovanUISystem, and unique_ptr
// needs the complete type to delete it.
BrovanUISystem::~BrovanUISystem() = default;

namespace {

// A controller that is not bound is skipped, so the list never holds null and the loops over it
// call through without a check.
template <class T>
void Add(std::vector<IMenuController*>& controllers, Platform::DI::DiContainer& container) {
    if (T* controller = container.TryResolve<T>()) controllers.push_back(controller);
}

// A controller of a menu module above this one, bound by its menu's name.
void Add(std::vector<IMenuController*>& controllers, Platform::DI::DiContainer& container, const char* menu) {
    if (auto* controller = container.TryResolve<IMenuController>(menu)) controllers.push_back(controller);
}

} // namespace

// A menu pointer is replaced only when the lookup finds something, so none of them can become null
// here. For the welcome menu the named binding is tried last and therefore wins over the unnamed
// one.
void BrovanUISystem::Inject(Platform::DI::DiContainer& container) {
    UISystem::Inject(container);
    // The services are looked up when first used: some are bound with systems injected after it.
    this->container = &container;
    // The menus still stood in by the scene's installers, else ones that close as soon as they are shown.
    if (auto* bound = container.TryResolve<IWelcomeMenuController>()) welcome = bound;
    // The welcome-back menu on the canvas, when the scene has it, in place of the stand-in.
    if (auto* bound = container.TryResolve<IWelcomeMenuController>("WelcomeMenu")) welcome = bound;
    if (auto* bound = container.TryResolve<ISalesMenuController>()) sales = bound;
    if (auto* bound = container.TryResolve<ISeasonOfferMenuController>()) seasonOffer = bound;
    if (auto* bound = container.TryResolve<IPostSeasonOfferMenuController>()) postSeasonOffer = bound;
    // The controllers in the order they are set up and torn down; each menu's controller takes its place here
    // as it is built (the loading screen stands between the settings menu's and the generic popup's).
    std::vector<IMenuController*> ordered;
    Add(ordered, container, "BuildMenu");
    Add(ordered, container, "OfficeRoomMenu");
    Add(ordered, container, "AttributeDetailPopup");
    Add(ordered, container, "LawyerDraftMenu");
    Add(ordered, container, "LawyerInfoPopup");
    Add(ordered, container, "StorageRoomMenu");
    Add(ordered, container, "GeneratorZoneMenu");
    Add(ordered, container, "DeliveryRoomMenu");
    Add(ordered, container, "DeliveryZoneMenu");
    Add(ordered, container, "ReceptionMenu");
    Add(ordered, container, "EmployeesMenu");
    Add(ordered, container, "ManagementRoomMenu");
    Add(ordered, container, "WelcomeMenu");
    Add(ordered, container, "VipMenu");
    Add(ordered, container, "VideoMultiplierMenu");
    Add(ordered, container, "QuestsMenu");
    Add(ordered, container, "MarketingMenu");
    Add(ordered, container, "SettingsMenu");
    // Controllers looked up by type are bound as their own class, while the named ones are reached
    // only through IMenuController. Both kinds share one list, so a new entry's position here
    // decides when it is set up and torn down.
    Add<GenericPopupController>(ordered, container);
    Add<LoadingPopupController>(ordered, container);
    Add<BinaryChoicePopupController>(ordered, container);
    Add(ordered, container, TRIAL_START_MENU_CONTROLLER);
    Add(ordered, container, TRIAL_ARGUMENT_MENU_CONTROLLER);
    Add(ordered, container, TRIAL_END_MENU_CONTROLLER);
    Add(ordered, container, SPECIAL_CASE_MENU_CONTROLLER);
    Add(ordered, container, INVESTIGATIONS_MENU_CONTROLLER);
    Add(ordered, container, UPGRADE_INVESTIGATION_POPUP_CONTROLLER);
    Add(ordered, container, "ShopMenu");
    Add(ordered, container, "AssignLawyerMenu");
    Add<FinishWaitPopupController>(ordered, container);
    Add(ordered, container, "LawyerGachaMenu");
    Add<NewVersionBrovan2PopupController>(ordered, container);
    Add(ordered, container, "SalesMenu");
    Add(ordered, container, "ActivateSkillsMenu");
    Add(ordered, container, SEASON_PRIZE_MENU_CONTROLLER);
    Add(ordered, container, SEASON_OFFER_MENU_CONTROLLER);
    Add(ordered, container, POST_SEASON_OFFER_MENU_CONTROLLER);
    Add(ordered, container, "InventorySkillsMenu");
    Add<PlaceholderMenuController>(ordered, container);
    // The whole list is replaced rather than extended, so injecting again does not leave
    // duplicates that would be initialised twice.
    SetControllers(std::move(ordered));
}

// A found service is stored in the field passed by reference and reused afterwards. A miss is not
// remembered, so the next call looks again and can pick up a service bound later. After
// InjectServices the container is no longer asked, and a field left null stays null; callers must
// handle null either way.
template <class T>
T* BrovanUISystem::Find(T*& service) {
    if (!service && container && !servicesInjected) service = container->TryResolve<T>();
    return service;
}

void BrovanUISystem::Initialize() { UISystem::Initialize(); }

// Resolved afresh on each call and not cached, unlike the services that go through Find.
IMainMenuController* BrovanUISystem::MainMenuController() const {
    return container ? container->TryResolve<IMainMenuController>() : nullptr;
}

// The scene reference is checked on each call, so callers fall back to the own header as soon as
// the scene's one is gone. Asking again is better than keeping the returned reference.
IBrovanHeader& BrovanUISystem::Header() {
    if (BrovanHeader* header = sceneHeader.Get()) return *header;
    return *ownHeader;
}

void BrovanUISystem::SetHeader(BrovanHeader& header) { sceneHeader = &header; }

void BrovanUISystem::ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) {
    standIns->ShowVipButton(vip);
    if (auto* menu = container ? container->TryResolve<IVipMenuController>() : nullptr) menu->SetData(vip);
    if (IMainMenuController* main = MainMenuController()) main->ShowVipButton();
}

bool BrovanUISystem::IsVipButtonShown() const { return standIns->IsVipButtonShown(); }

std::shared_ptr<Brovan::Vip::BrovanVipController> BrovanUISystem::ShownVip() const { return standIns->ShownVip(); }

void BrovanUISystem::HideVipButton() {
    standIns->HideVipButton();
    if (IMainMenuController* main = MainMenuController()) main->HideVipButton();
}

void BrovanUISystem::Dispose() { UISystem::Dispose(); }

// On an empty stack, or under a top menu without this interface, the cast yields null and nothing
// happens.
void BrovanUISystem::NotifyTopMenuImproveLevelUp() {
    if (auto* menu = dynamic_cast<IZoneImprovementsListWidgetEventListener*>(CurrentMenuInStack()))
        menu->OnImproveLevelUp();
}

// The flag is raised last, so a menu event arriving during setup cannot drive a header or camera
// change halfway through.
void BrovanUISystem::InitializeInternal() {
    Header().Initialize();
    if (BrovanLoadingScreen* screen = _loadingScreen.Get()) screen->Initialize();
    for (IMenuController* controller : controllers) controller->Initialize();
    if (auto* dialogs = Find(services.dialogService)) dialogs->Initialize();
    _isInitialized = true;
}

// The flag drops first, so menus that hide during teardown no longer move the header or camera.
// Controllers are disposed in the same order as they were initialised, not in reverse.
void BrovanUISystem::DisposeInternal() {
    _isInitialized = false;
    if (auto* dialogs = Find(services.dialogService)) dialogs->Dispose();
    Header().Dispose();
    if (BrovanLoadingScreen* screen = _loadingScreen.Get()) screen->Dispose();
    for (IMenuController* controller : controllers) controller->Dispose();
}

void BrovanUISystem::TickInternal(float deltaTime) {
    Header().Tick(deltaTime);
    if (auto* dialogs = Find(services.dialogService)) dialogs->Tick(deltaTime);
}

BrovanMenu* BrovanUISystem::CurrentMenuInStack() const { return dynamic_cast<BrovanMenu*>(TopMostMenu()); }

// The stack runs from bottom to top: with three menus open this reads index 1, the middle one. The
// result is also null when that menu is not a game menu.
BrovanMenu* BrovanUISystem::NextMenuInStack() const {
    const std::vector<Core::UI::Menu*> stack = MenusStack();
    return stack.size() < 2 ? nullptr : dynamic_cast<BrovanMenu*>(stack[stack.size() - 2]);
}

// Walks the stack backwards, so the result lists the top menu first, and leaves out menus that are
// not game menus.
std::vector<IBrovanMenu*> BrovanUISystem::OpenMenus() const {
    std::vector<IBrovanMenu*> open;
    const std::vector<Core::UI::Menu*> stack = MenusStack();
    for (auto menu = stack.rbegin(); menu != stack.rend(); ++menu)
        if (auto* game = dynamic_cast<IBrovanMenu*>(*menu)) open.push_back(game);
    return open;
}

// Serves both opening and closing. With two camera-hiding menus stacked, opening the upper one
// gives false because the camera is already hidden, and closing it gives false so that the camera
// stays hidden for the lower one. Only the lowest of such a run switches the camera.
bool BrovanUISystem::HideCameraIsValid(const BrovanMenu* current, const BrovanMenu* next) {
    return current && current->HideCamera() && (!next || !next->HideCamera());
}

void BrovanUISystem::ShowHeaderOf(const BrovanMenu& menu) {
    Header().Show(menu.ShowHeaderMoney(), menu.ShowHeaderPrestige(), menu.ShowHeaderBuilders(), menu.ShowHeaderGems(),
                  menu.ShowHeaderTokens(), menu.ShowHeaderSeasonPoints());
}

// The money-changed tab goes away for any menu, but one that is not a game menu leaves the rest of
// the header as it was.
void BrovanUISystem::OnMenuShowStarted(Core::UI::Menu& menu) {
    if (!_isInitialized) return;
    Header().HideMoneyChangedTab();
    const auto* game = dynamic_cast<const BrovanMenu*>(&menu);
    if (!game) return;
    if (game->ShowHeader())
        ShowHeaderOf(*game);
    else
        Header().Hide();
}

// The hub is notified before the checks, so it also hears of menus that are not game menus and of
// those shown before initialisation. The camera hides only here, once the menu is fully shown,
// whereas it returns as soon as a hide starts, so the world is there during both transitions.
void BrovanUISystem::OnMenuShowFinished(Core::UI::Menu& menu) {
    if (auto* hub = Find(services.gameplayEvents)) hub->OnMenuOpen(menu.name());
    const auto* game = dynamic_cast<const BrovanMenu*>(&menu);
    if (!_isInitialized || !game) return;
    if (HideCameraIsValid(game, NextMenuInStack()))
        if (auto* camera = Find(services.camera)) camera->HideCamera();
}

// The top of the stack is taken as the menu being uncovered, so this counts on the closing menu
// having already left the stack.
void BrovanUISystem::OnMenuHideStarted(Core::UI::Menu& menu) {
    const auto* game = dynamic_cast<const BrovanMenu*>(&menu);
    if (!_isInitialized || !game) return;
    const BrovanMenu* top = CurrentMenuInStack();
    if (HideCameraIsValid(game, top))
        if (auto* camera = Find(services.camera)) camera->ShowCamera();
    // No game menu on top, which includes a top menu of another kind, brings back the default
    // tabs. In the argument order of ShowHeaderOf that is everything except tokens.
    if (top && !top->ShowHeader())
        Header().Hide();
    else if (!top)
        Header().Show(true, true, true, true, false, true);
    else
        ShowHeaderOf(*top);
}

void BrovanUISystem::OnMenuHideFinished(Core::UI::Menu& menu) {
    if (auto* hub = Find(services.gameplayEvents)) hub->OnMenuClosed(menu.name());
}

// The request is dropped while a tutorial runs, a trial is launched or running, or a dialog is
// visible. A service that is not bound does not block the popup.
void BrovanUISystem::ShowCloseGamePopup() {
    if (auto* tutorials = Find(services.tutorialsHelper); tutorials && tutorials->IsAnyTutorialRunning()) return;
    if (auto* trials = Find(services.trialSystem); trials && (trials->IsTrialLaunched || trials->IsTrialRunning))
        return;
    if (auto* dialogs = Find(services.dialogService); dialogs && dialogs->IsVisible()) return;
    BinaryChoicePopupController* popup = Find(services.binaryChoicePopup);
    if (!popup) {
        Log::Error("#UI# No two-choice popup to ask whether to quit");
        return;
    }
    using Platform::Localization::Localization;
    popup->ShowMenu(
        Localization::GetText("UI_QUIT_TITLE", "UI"), Localization::GetText("UI_QUIT_DESC", "UI"),
        Localization::GetText("UI_NO", "UI"), Localization::GetText("UI_YES", "UI"), nullptr,
        [this, alive = aliveHandle()] {
            // The popup may still hold this callback after the UI system is destroyed; the handle
            // has then expired and the answer is ignored instead of calling into a dead object.
            if (!alive.expired()) Quit();
        },
        true, "");
}

// Saving is requested before quitting, since nothing here runs afterwards. Without a saver the
// game still quits.
void BrovanUISystem::Quit() {
    if (auto* saver = Find(services.gameSaver)) saver->SaveGame(false);
    Platform::Engine::ApplicationEvents::Of(world()).Quit();
}

void BrovanUISystem::AdjustForNotch() {
    const bool notched = HasNotch();
    if (notched)
        Log::Info("#UI# Adjusting UI for notch device.");
    else
        Log::Info("#UI# Adjusting ui for non-notch device.");
    const glm::vec2 headerOffset = notched ? glm::vec2{0.0f, 0.0f} : glm::vec2{0.0f, 90.0f};
    const glm::vec2 menusOffset = notched ? glm::vec2{0.0f, 0.0f} : glm::vec2{0.0f, 40.0f};
    ApplyNotchOffsets(headerOffset, menusOffset);
    // The main menu is aligned with the top bar after the offsets are applied, so it copies the
    // bar's position as it stands once they are in place.
    Core::UI::Menu* main = MainMenu();
    Platform::UI::RectTransform* mainRect =
        main ? main->gameObject().GetComponent<Platform::UI::RectTransform>() : nullptr;
    const Platform::UI::RectTransform* topBar = _topBarRect.Get();
    if (!mainRect || !topBar) return;
    mainRect->SetAnchoredPosition(topBar->anchoredPosition());
    // Must follow the move above, which shifts the bottom edge along with the rest; this puts the
    // lower offset back to zero and keeps the horizontal one.
    mainRect->SetOffsetMin({mainRect->offsetMin().x, 0.0f});
}

} // namespace Tamsel::Brovan::Game::UI
