/*
 * Connects the tabs of the draft menu to the systems that hire, fire and place lawyers. An offer
 * from the hire tab ends in a popup when the firm is full; otherwise the candidate decides, and a
 * new hire goes to the office the draft was opened from, if there is one. That office's menu is
 * remembered from Show until the draft is hidden. Services are looked up at each use, and a
 * missing one just skips its step.
 */
#include "Game/UI/Lawyers/LawyerDraftMenuController.h"

#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/Lawyers/ILawyersSystemEventsListener.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/UI/IGenericPopupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Localization::Localization;

void LawyerDraftMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController<LawyerDraftMenu>::Inject(c);
    container = &c;
}

template <class T>
T* LawyerDraftMenuController::Find() const {
    // Gives null before Inject as well, so each caller has to test the result.
    return container ? container->TryResolve<T>() : nullptr;
}

void LawyerDraftMenuController::InitializeInternal() {
    if (!menu) return;
    if (LawyerDraftHireSubMenu* hire = menu->Hire()) hire->SetListener(this);
}

void LawyerDraftMenuController::DisposeInternal() {
    if (!menu) return;
    if (LawyerDraftHireSubMenu* hire = menu->Hire()) hire->SetListener(nullptr);
    // Takes back the pointer to this controller that Show handed to the staff tab.
    if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->SetData(nullptr, nullptr);
}

void LawyerDraftMenuController::UpdateParentMenuData() {
    const auto* lawyers = Find<Lawyers::LawyersSystem>();
    if (menu && lawyers) menu->SetData(static_cast<int>(lawyers->HiredLawyers().size()), lawyers->GetLawyerCapacity());
}

void LawyerDraftMenuController::Show(ILawyerDraftOfficeMenu* officeRoom) {
    UpdateParentMenuData();
    // Must come before ShowMenu, since the staff tab fills itself as it is shown.
    if (menu)
        if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->SetData(this, nullptr);
    roomMenu = officeRoom;
    ShowMenu();
}

void LawyerDraftMenuController::RefreshWidgetsAndUpdateParentMenuData() {
    if (!menu || !menu->IsVisible()) return;
    if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->RefreshWidgets();
    UpdateParentMenuData();
}

bool LawyerDraftMenuController::OnClickMakeOffer(double amount, Lawyers::LawyerDraftCandidate& candidate) {
    auto* hiring = Find<Lawyers::ILawyerHiringSystem>();
    // Checked before MakeOffer, so a full firm does not use up the single offer a candidate gets.
    // Without a hiring system the offer goes ahead.
    if (hiring && !hiring->CanHire()) {
        if (auto* popup = Find<IGenericPopupController>())
            popup->ShowMenu(Localization::GetText("UI_LAWYERS_FULL_POPUP_TITLE", "UI"),
                            Localization::GetText("UI_LAWYERS_FULL_POPUP_DESC", "UI"),
                            Localization::GetText("UI_ACCEPT", "UI"), nullptr, false, true, "");
        return false;
    }
    auto* events = Find<Lawyers::ILawyersSystemEventsListener>();
    Lawyers::LawyerController& lawyer = candidate.Candidate();
    // Announced before the candidate answers, so listeners hear of the offer first and of a
    // rejection after it.
    if (events) events->OnLawyerDraftOffer(lawyer);
    candidate.MakeOffer(amount);
    if (!candidate.Hired()) {
        if (events) events->OnLawyerDraftRejected(lawyer);
        return false;
    }
    // The new hire counts by now: with 3 of 5 places taken before, the label goes to 4/5.
    UpdateParentMenuData();
    if (roomMenu)
        if (Brovan::Zones::ILawyerOffice* office = roomMenu->Office()) {
            if (auto* adapter = Find<Lawyers::LawyerSystemUIAdapter>())
                adapter->AssignLawyerToOfficeRoom(*office, lawyer);
            roomMenu->TryRefresh();
        }
    return true;
}

bool LawyerDraftMenuController::OnFire(Lawyers::LawyerController& lawyer) {
    if (auto* adapter = Find<Lawyers::LawyerSystemUIAdapter>()) adapter->Fire(lawyer);
    return true;
}

bool LawyerDraftMenuController::OnUnAssign(Lawyers::LawyerController& lawyer) {
    if (auto* adapter = Find<Lawyers::LawyerSystemUIAdapter>()) adapter->RemoveLawyerFromOfficeRoom(lawyer);
    // The lawyer stays hired, so the count on the tab's label still holds and only the entries are
    // rebuilt.
    if (menu)
        if (LawyerDraftStaffSubMenu* staff = menu->Staff()) staff->RefreshWidgets();
    return true;
}

} // namespace Tamsel::Brovan::Game::UI
