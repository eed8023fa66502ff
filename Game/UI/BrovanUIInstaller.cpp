#include "Game/UI/BrovanUIInstaller.h"

#include "Game/UI/Dialog/DialogService.h"
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Popups/FinishWaitPopupController.h"
#include "Game/UI/Popups/GenericPopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Game/UI/Popups/NewVersionBrovan2PopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

// The menu as itself and its controller once, with the controller's own interfaces.
template <class Menu, class Controller, class... Interfaces>
void BindMenu(Platform::DI::DiContainer& c, const Platform::Engine::Ref<Menu>& menu) {
    Menu* found = menu.Get();
    if (!found) return;
    c.Bind<Menu>().FromInstance(*found);
    c.Bind<Controller, Interfaces...>().template To<Controller>().AsSingle();
}

} // namespace

void BrovanUIInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    if (!ui) {
        Platform::Engine::Log::Error("#UI# The UI installer names no UI system; the game's UI is not bound", this);
        return;
    }
    c.Bind<Core::UI::UISystem>().FromInstance(*ui);
    c.Bind<BrovanUISystem, IBrovanUISystem, IBrovanMenuStack>().FromInstance(*ui);
    BindMenu<GenericPopup, GenericPopupController, IGenericPopupController>(c, genericPopup);
    BindMenu<LoadingPopup, LoadingPopupController>(c, loadingPopup);
    BindMenu<BinaryChoicePopup, BinaryChoicePopupController>(c, binaryChoicePopup);
    BindMenu<FinishWaitPopup, FinishWaitPopupController>(c, finishWaitPopup);
    BindMenu<NewVersionBrovan2Popup, NewVersionBrovan2PopupController>(c, newVersionPopup);
    // The dialog popup's own service comes with the dialog menus; till then the standing one.
    Platform::DI::StandIn<Dialog::IDialogService, Dialog::DialogService>(c);
}

} // namespace Tamsel::Brovan::Game::UI
