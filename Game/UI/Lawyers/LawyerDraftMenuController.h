#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/Lawyers/LawyerDraftMenu.h"
#include "Game/UI/MenuController.h"

namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}

namespace Tamsel::Brovan::Game::UI {

// The office room menu that opened the draft because no lawyer was free: a lawyer hired here goes into its
// office, and the menu refreshes.
class ILawyerDraftOfficeMenu {
public:
    virtual ~ILawyerDraftOfficeMenu() = default;
    // Null once the office is gone.
    virtual Brovan::Zones::ILawyerOffice* Office() = 0;
    virtual void TryRefresh() = 0;
};

// Opens the draft, makes the hire tab's offers (refused while the firm is full) and answers the staff tab's
// actions.
class LawyerDraftMenuController : public MenuController<LawyerDraftMenu>,
                                  public ILawyerDraftMenuController,
                                  public ILawyerDraftHireSubMenuEventListener,
                                  public ILawyerDraftStaffSubMenuListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // From the main menu: no office.
    void Show(Brovan::Zones::BrovanZoneController*) override { Show(static_cast<ILawyerDraftOfficeMenu*>(nullptr)); }
    // The office menu outlives the draft it opened (it is the menu below it on the stack).
    void Show(ILawyerDraftOfficeMenu* officeRoom);
    // While the draft shows: the staff tab rebuilt and its label updated (a lawyer was fired).
    void RefreshWidgetsAndUpdateParentMenuData();
    void UpdateParentMenuData();

    bool OnClickMakeOffer(double amount, Lawyers::LawyerDraftCandidate& candidate) override;
    bool OnFire(Lawyers::LawyerController& lawyer) override;
    bool OnAssign(Lawyers::LawyerController&) override { return false; }
    bool OnUnAssign(Lawyers::LawyerController& lawyer) override;
    bool OnReAssign(Lawyers::LawyerController&) override { return false; }
    void OnPostHide() override {}

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PostHide() override { roomMenu = nullptr; }

private:
    template <class T>
    T* Find() const;

    Platform::DI::DiContainer* container = nullptr;
    ILawyerDraftOfficeMenu* roomMenu = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
