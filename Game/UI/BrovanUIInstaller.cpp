#include "Game/UI/BrovanUIInstaller.h"

#include "Game/UI/Dialog/DialogService.h"
#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Game/UI/Pointers/PointerServices.h"
#include "Game/UI/Popups/BinaryChoicePopup.h"
#include "Game/UI/Popups/BrovanLoadingScreen.h"
#include "Game/UI/Popups/FinishWaitPopup.h"
#include "Game/UI/Popups/GenericPopup.h"
#include "Game/UI/Popups/LoadingPopup.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Game/UI/Popups/GenericPopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Game/UI/Popups/NewVersionBrovan2PopupController.h"
#include "Game/UI/UILayout.h"
#include "Game/UI/Widgets/Cases/TrialProgressHeader.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

// An existing binding of the contract wins. Contract is named by the caller, while T is deduced
// from the instance.
template <class Contract, class T>
void BindUnlessBound(Platform::DI::DiContainer& c, T& instance) {
    if (!c.HasBinding<Contract>()) c.Bind<Contract>().FromInstance(instance);
}

} // namespace

void BrovanUIInstaller::AddLayouts(Platform::Engine::SceneObject& menus) const {
    for (const std::string& path : layouts) AddLayout(*this, path, menus);
}

void BrovanUIInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    if (!ui) {
        Platform::Engine::Log::Error("#UI# The UI installer names no UI system; the game's UI is not bound", this);
        return;
    }
    // Each contract gives way to a binding above the scene (tests bind recording systems there).
    c.Bind<BrovanUISystem>().FromInstance(*ui);
    // The same object answers to these three contracts as well, so whoever asks for one of them
    // shares its menu stack, unless that contract was bound before.
    BindUnlessBound<Core::UI::UISystem>(c, *ui);
    BindUnlessBound<IBrovanUISystem>(c, *ui);
    BindUnlessBound<IBrovanMenuStack>(c, *ui);
    // The method holds a raw pointer and uses it only when the container calls it, so the scene's
    // pointer object must still exist then.
    if (ScreenPointer* pointer = screenPointer.Get())
        c.Bind<IScreenPointerService>()
            .To<ScreenPointerService>()
            .FromMethod(
                [pointer](Platform::DI::DiContainer&) { return std::make_unique<ScreenPointerService>(*pointer); })
            .AsSingle();
    if (WorldPointer* pointer = worldPointer.Get())
        c.Bind<IWorldPointerService>()
            .To<WorldPointerService>()
            .FromMethod(
                [pointer](Platform::DI::DiContainer&) { return std::make_unique<WorldPointerService>(*pointer); })
            .AsSingle();
    Platform::UI::RectTransform* container = ui->_menusContainer.Get();
    if (!container) {
        Platform::Engine::Log::Error("#UI# The UI system has no menus container; no menu is bound", this);
        return;
    }
    Platform::Engine::SceneObject& menus = container->gameObject();
    // Comes before the popups are bound and the screens searched for, so that what a layout brings
    // is already under the container.
    AddLayouts(menus);
    BindMenu<GenericPopup, GenericPopupController, IGenericPopupController>(c, menus);
    BindMenu<LoadingPopup, LoadingPopupController>(c, menus);
    BindMenu<BinaryChoicePopup, BinaryChoicePopupController, IBinaryChoicePopupController>(c, menus);
    BindMenu<FinishWaitPopup, FinishWaitPopupController>(c, menus);
    BindMenu<NewVersionBrovan2Popup, NewVersionBrovan2PopupController, INewVersionPopupService>(c, menus);
    // The scene's loading screen covers the travels to and from court.
    if (!ui->_loadingScreen) ui->_loadingScreen = menus.GetComponentInChildren<BrovanLoadingScreen>(true);
    if (BrovanLoadingScreen* screen = ui->_loadingScreen.Get()) {
        // Hidden even when another loading screen is already bound; only the contract gives way.
        screen->gameObject().SetActive(false);
        BindUnlessBound<Core::ILoadingScreen>(c, screen->kernelScreen());
    }
    // The header over the court, kept hidden until a trial shows it.
    if (!ui->_trialProgressHeader) ui->_trialProgressHeader = menus.GetComponentInChildren<TrialProgressHeader>(true);
    if (TrialProgressHeader* header = ui->_trialProgressHeader.Get()) header->gameObject().SetActive(false);
    // The dialog popup's own service comes with the dialog menus; till then the standing one.
    Platform::DI::StandIn<Dialog::IDialogService, Dialog::DialogService>(c);
}

} // namespace Tamsel::Brovan::Game::UI
