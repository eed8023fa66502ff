#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Lawyers/LawyerDraftMenu.h"
#include "Game/UI/MenuController.h"

namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}
namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
}

namespace Tamsel::Brovan::Game::UI {

// The office a lawyer was picked for, told once the lawyer is there.
class IAssignLawyerMenuListener {
public:
    virtual ~IAssignLawyerMenuListener() = default;
    virtual void OnAssigned(Lawyers::LawyerController& newLawyer) = 0;
};

// The hired lawyers to pick one for an office, compared with the office's lawyer: the draft's staff page in its
// assign mode.
class AssignLawyerMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<LawyerDraftStaffSubMenu> staffSubMenu;

    static void DescribeFields(Platform::Fields::Fields<AssignLawyerMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("staffSubMenu", &AssignLawyerMenu::staffSubMenu).Required();
    }

    LawyerDraftStaffSubMenu* Staff() const { return staffSubMenu.Get(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostHide() override;
};

// Shows the assign-lawyer menu for an office: a lawyer without an office is assigned, one in another office
// moved; either way the menu closes itself and tells its listener.
class AssignLawyerMenuController : public MenuController<AssignLawyerMenu>, public ILawyerDraftStaffSubMenuListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // The office lives with the scene's zones; the listener (the office menu's controller) outlives the menu.
    void Show(Brovan::Zones::ILawyerOffice& officeRoom, IAssignLawyerMenuListener* listener);
    Brovan::Zones::ILawyerOffice* Office() const { return officeRoom; }

    bool OnFire(Lawyers::LawyerController&) override { return false; }
    bool OnAssign(Lawyers::LawyerController& lawyer) override;
    bool OnUnAssign(Lawyers::LawyerController&) override { return false; }
    bool OnReAssign(Lawyers::LawyerController& lawyer) override;
    void OnPostHide() override;

protected:
    void DisposeInternal() override;
    void PostHide() override;

private:
    // The lawyer into the office (out of its own first, when it works in another); the listener told.
    bool Place(Lawyers::LawyerController& lawyer, bool fromAnotherOffice);

    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::ILawyerOffice* officeRoom = nullptr;
    IAssignLawyerMenuListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
