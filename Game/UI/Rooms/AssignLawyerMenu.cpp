/*
 * Lets the player pick a hired lawyer for one office. Show stores the office and its listener and
 * hands the staff page the lawyer now there; a pick comes back through OnAssign or OnReAssign, and
 * both end in Place. The office and the listener are held only while the menu is in use, and
 * hiding or disposal drops them.
 */
#include "Game/UI/Rooms/AssignLawyerMenu.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/UI/Rooms/LawyerSubMenu.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void AssignLawyerMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (LawyerDraftStaffSubMenu* staff = staffSubMenu.Get()) staff->Initialize();
}

void AssignLawyerMenu::DisposeInternal() {
    if (LawyerDraftStaffSubMenu* staff = staffSubMenu.Get()) staff->Dispose();
    BrovanMenu::DisposeInternal();
}

void AssignLawyerMenu::PreShow() {
    BrovanMenu::PreShow();
    if (LawyerDraftStaffSubMenu* staff = staffSubMenu.Get()) staff->Show();
}

void AssignLawyerMenu::PostHide() {
    BrovanMenu::PostHide();
    if (LawyerDraftStaffSubMenu* staff = staffSubMenu.Get()) staff->Hide();
}

void AssignLawyerMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController<AssignLawyerMenu>::Inject(c);
    // Kept because the lawyer adapter is looked up at each pick.
    container = &c;
}

void AssignLawyerMenuController::DisposeInternal() {
    // The staff page is detached from this controller before the controller lets go of its own
    // data.
    if (menu)
        if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->SetData(nullptr, nullptr);
    officeRoom = nullptr;
    listener = nullptr;
}

void AssignLawyerMenuController::Show(Brovan::Zones::ILawyerOffice& office, IAssignLawyerMenuListener* officeMenu) {
    officeRoom = &office;
    listener = officeMenu;
    // Filled before ShowMenu, because the menu's PreShow shows the staff page.
    if (menu)
        if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->SetData(this, LawyerSubMenu::LawyerOf(&office));
    ShowMenu();
}

bool AssignLawyerMenuController::OnAssign(Lawyers::LawyerController& lawyer) { return Place(lawyer, false); }

bool AssignLawyerMenuController::OnReAssign(Lawyers::LawyerController& lawyer) { return Place(lawyer, true); }

bool AssignLawyerMenuController::Place(Lawyers::LawyerController& lawyer, bool fromAnotherOffice) {
    auto* adapter = container ? container->TryResolve<Lawyers::LawyerSystemUIAdapter>() : nullptr;
    // False tells the page that nothing was placed; the listener hears nothing either.
    if (!officeRoom || !adapter) return false;
    if (fromAnotherOffice)
        adapter->ReAssignLawyerToOfficeRoom(*officeRoom, lawyer);
    else
        adapter->AssignLawyerToOfficeRoom(*officeRoom, lawyer);
    // Told after the adapter's call, and before the page gets its answer.
    if (listener) listener->OnAssigned(lawyer);
    return true;
}

void AssignLawyerMenuController::OnPostHide() {
    // The page's hiding takes the menu with it, unless the menu is already hidden.
    if (menu && menu->IsVisible()) HideMenu();
}

void AssignLawyerMenuController::PostHide() {
    // From here until the next Show, a pick is turned down in Place.
    officeRoom = nullptr;
    listener = nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
