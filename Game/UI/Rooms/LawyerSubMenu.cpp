/*
 * Shows an office's lawyer page as one of two layers: the assigned lawyer with change and remove,
 * or an empty place with assign. Refresh reads the office's lawyer and picks the layer, so whoever
 * changes the lawyer has to call it or RefreshLawyer afterwards. Button clicks pass through the
 * layer's listener to the menu's controller. Buttons are initialized once for the page, while
 * their click handlers come and go with SubscribeToEvents and UnSubscribeToEvents.
 */
#include "Game/UI/Rooms/LawyerSubMenu.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/UI/Rooms/ILawyerSubMenuListener.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

using Button = Platform::Engine::Ref<Core::UI::ButtonBase>;

void Initialize(Button& button) {
    if (Core::UI::ButtonBase* found = button.Get()) found->Initialize();
}

void Dispose(Button& button) {
    if (Core::UI::ButtonBase* found = button.Get()) found->Dispose();
}

template <class F>
void Listen(Button& button, F action) {
    if (Core::UI::ButtonBase* found = button.Get()) {
        // Old handlers go first, so subscribing twice still gives one call a click. It also
        // removes handlers added elsewhere, so these buttons can have no other subscriber.
        found->onClick.RemoveAllListeners();
        found->onClick.AddListener(std::move(action));
    }
}

void StopListening(Button& button) {
    if (Core::UI::ButtonBase* found = button.Get()) found->onClick.RemoveAllListeners();
}

} // namespace

void AssignedLayerWidget::SetData(ILawyerSubMenuListener* value, const Lawyers::LawyerController& lawyer,
                                  const Lawyers::UILawyerAdapter* adapter) {
    // The click handlers read this member when clicked, so a new listener takes effect without
    // subscribing again.
    listener = value;
    if (LawyerDetailInfoWidget* info = lawyerInfoWidget.Get()) info->SetLawyer(lawyer, adapter);
}

void AssignedLayerWidget::Subscribe() {
    Listen(buttonChange, [this] {
        if (listener) listener->OnChangeClicked();
    });
    // The lawyer's icon does the same as the change button.
    Listen(lawyerIconButton, [this] {
        if (listener) listener->OnChangeClicked();
    });
    Listen(buttonRemove, [this] {
        if (listener) listener->OnRemoveClicked();
    });
}

void AssignedLayerWidget::UnSubscribe() {
    StopListening(buttonChange);
    StopListening(lawyerIconButton);
    StopListening(buttonRemove);
}

void WithoutLayerWidget::Subscribe() {
    // The button and the icon both lead to assigning.
    for (Button* button : {&buttonAssign, &buttonIconAssign})
        Listen(*button, [this] {
            if (listener) listener->OnAssignClicked();
        });
}

void WithoutLayerWidget::UnSubscribe() {
    StopListening(buttonAssign);
    StopListening(buttonIconAssign);
}

void LawyerSubMenu::Initialize() {
    SubMenu::Initialize();
    if (AssignedLayerWidget* assigned = assignedLayerSubMenu.Get()) {
        // The UI:: prefix is needed: inside this method a plain Initialize would mean the page's
        // own and hide the helper.
        UI::Initialize(assigned->buttonRemove);
        UI::Initialize(assigned->buttonChange);
        UI::Initialize(assigned->lawyerIconButton);
    }
    if (WithoutLayerWidget* without = withoutLayerSubMenu.Get()) {
        UI::Initialize(without->buttonAssign);
        UI::Initialize(without->buttonIconAssign);
    }
}

void LawyerSubMenu::Dispose() {
    if (AssignedLayerWidget* assigned = assignedLayerSubMenu.Get()) {
        UI::Dispose(assigned->buttonRemove);
        UI::Dispose(assigned->buttonChange);
        UI::Dispose(assigned->lawyerIconButton);
    }
    if (WithoutLayerWidget* without = withoutLayerSubMenu.Get()) {
        UI::Dispose(without->buttonAssign);
        UI::Dispose(without->buttonIconAssign);
    }
    // The base page is disposed last, after the buttons and the page's own data.
    listener = nullptr;
    office = nullptr;
    lawyerId = -1;
    SubMenu::Dispose();
}

void LawyerSubMenu::SubscribeToEvents() {
    if (AssignedLayerWidget* assigned = assignedLayerSubMenu.Get()) assigned->Subscribe();
    if (WithoutLayerWidget* without = withoutLayerSubMenu.Get()) without->Subscribe();
}

void LawyerSubMenu::UnSubscribeToEvents() {
    if (AssignedLayerWidget* assigned = assignedLayerSubMenu.Get()) assigned->UnSubscribe();
    if (WithoutLayerWidget* without = withoutLayerSubMenu.Get()) without->UnSubscribe();
}

void LawyerSubMenu::SetData(Brovan::Zones::ILawyerOffice* shown, ILawyerSubMenuListener* value) {
    listener = value;
    // The empty layer takes its listener here; the assigned layer takes it in Refresh, together
    // with the lawyer, so the listener has to be stored before RefreshLawyer runs.
    if (WithoutLayerWidget* without = withoutLayerSubMenu.Get()) without->SetListener(value);
    RefreshLawyer(shown);
}

// Changes the office shown and keeps the listener.
void LawyerSubMenu::RefreshLawyer(Brovan::Zones::ILawyerOffice* shown) {
    office = shown;
    Refresh();
}

Lawyers::LawyerController* LawyerSubMenu::LawyerOf(const Brovan::Zones::ILawyerOffice* office) {
    // Null for no office, for an office without a lawyer, and for a lawyer object that is not a
    // LawyerController.
    return office ? dynamic_cast<Lawyers::LawyerController*>(office->Lawyer()) : nullptr;
}

void LawyerSubMenu::Refresh() {
    AssignedLayerWidget* assigned = assignedLayerSubMenu.Get();
    WithoutLayerWidget* without = withoutLayerSubMenu.Get();
    const Lawyers::LawyerController* lawyer = LawyerOf(office);
    // -1 stands for no lawyer.
    lawyerId = lawyer ? lawyer->Id() : -1;
    if (lawyer) {
        // The other layer is switched off first, so the two are not active together.
        if (without) without->gameObject().SetActive(false);
        if (assigned) {
            // Filled before it is activated, so it does not appear with the previous lawyer.
            // Without a container the layer gets a null adapter.
            assigned->SetData(listener, *lawyer,
                              container ? container->TryResolve<Lawyers::UILawyerAdapter>() : nullptr);
            assigned->gameObject().SetActive(true);
        }
        return;
    }
    if (assigned) assigned->gameObject().SetActive(false);
    if (without) without->gameObject().SetActive(true);
}

} // namespace Tamsel::Brovan::Game::UI
