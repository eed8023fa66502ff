#pragma once

#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/IZoneImprovementsListWidgetEventListener.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/UI/Rooms/LawyerSubMenu.h"
#include "Game/UI/Rooms/OfficeSubMenu.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Game/UI/TabSubMenusController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"

namespace Tamsel::Brovan::Game::UI {

class ILawyerSubMenuListener;

// The menu of a built office: the lawyer page (the office's lawyer or the invitation to assign one) and the
// office page, always opening on the first. It re-reads the office's lawyer at every refresh, and when it
// regains the focus (a menu over it may have freed or fired the lawyer).
class OfficeRoomMenu : public BrovanSkillZoneMenu<Zones::OfficeRoomController>,
                       public IZoneLevelWidgetEventsListener,
                       public IZoneImprovementsListWidgetEventListener,
                       public IRequirementDependencyResolveEventListener {
public:
    Platform::Engine::Ref<TabSubMenusController> tabsController;
    Platform::Engine::Ref<LawyerSubMenu> lawyerSubMenu;
    Platform::Engine::Ref<OfficeSubMenu> officeSubMenu;

    static void DescribeFields(Platform::Fields::Fields<OfficeRoomMenu>& f) {
        BrovanSkillZoneMenu<Zones::OfficeRoomController>::DescribeFields(f);
        f("tabsController", &OfficeRoomMenu::tabsController).Required();
        f("lawyerSubMenu", &OfficeRoomMenu::lawyerSubMenu).Required();
        f("officeSubMenu", &OfficeRoomMenu::officeSubMenu).Required();
    }

    void SetData(Zones::OfficeRoomController& officeRoom, ILawyerSubMenuListener* subMenuListener);
    void Refresh();
    SubMenu* CurrentSubMenu() const;
    OfficeSubMenu* Office() const { return officeSubMenu.Get(); }
    LawyerSubMenu* Lawyer() const { return lawyerSubMenu.Get(); }
    TabSubMenusController* Tabs() const { return tabsController.Get(); }

    void OnZoneLevelUp() override;
    void OnAccelerateLevelUpZone() override { OnZoneLevelUp(); }
    void OnRequirementFinish() override { Refresh(); }
    // Told as the top menu when an improvement level was bought.
    void OnImproveLevelUp() override { OnZoneLevelUp(); }
    void OnRewardReceived() override { OnZoneLevelUp(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PreHide() override;
    void TickInternal(float deltaTime) override;
    void GainFocusInternal() override;
};

} // namespace Tamsel::Brovan::Game::UI
