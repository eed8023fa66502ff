#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Lawyers/LawyerDraftWidgets.h"
#include "Game/UI/SubMenu.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class ILawyerOffice;
}
namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
}

namespace Tamsel::Brovan::Game::UI {

class ILawyerSubMenuListener;

// The office's lawyer: the lawyer's card, with Change (the card's portrait does the same) and Remove.
class AssignedLayerWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> buttonRemove;
    Platform::Engine::Ref<Core::UI::ButtonBase> buttonChange;
    Platform::Engine::Ref<Core::UI::ButtonBase> lawyerIconButton;
    Platform::Engine::Ref<LawyerDetailInfoWidget> lawyerInfoWidget;

    static void DescribeFields(Platform::Fields::Fields<AssignedLayerWidget>& f) {
        f("buttonRemove", &AssignedLayerWidget::buttonRemove).Required();
        f("buttonChange", &AssignedLayerWidget::buttonChange).Required();
        f("lawyerIconButton", &AssignedLayerWidget::lawyerIconButton);
        f("lawyerInfoWidget", &AssignedLayerWidget::lawyerInfoWidget);
    }

    void SetData(ILawyerSubMenuListener* listener, const Lawyers::LawyerController& lawyer,
                 const Lawyers::UILawyerAdapter* adapter);
    void Subscribe();
    void UnSubscribe();

private:
    ILawyerSubMenuListener* listener = nullptr;
};

// An office without a lawyer: the invitation, whose two buttons both assign one.
class WithoutLayerWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> buttonAssign;
    Platform::Engine::Ref<Core::UI::ButtonBase> buttonIconAssign;

    static void DescribeFields(Platform::Fields::Fields<WithoutLayerWidget>& f) {
        f("buttonAssign", &WithoutLayerWidget::buttonAssign).Required();
        f("buttonIconAssign", &WithoutLayerWidget::buttonIconAssign);
    }

    void SetListener(ILawyerSubMenuListener* value) { listener = value; }
    void Subscribe();
    void UnSubscribe();

private:
    ILawyerSubMenuListener* listener = nullptr;
};

// The office menu's lawyer page: the assigned lawyer's card or the invitation to assign one. It keeps no
// lawyer: each refresh reads the office's, so one freed or fired in a menu over it is never shown.
class LawyerSubMenu : public SubMenu, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<AssignedLayerWidget> assignedLayerSubMenu;
    Platform::Engine::Ref<WithoutLayerWidget> withoutLayerSubMenu;

    static void DescribeFields(Platform::Fields::Fields<LawyerSubMenu>& f) {
        SubMenu::DescribeFields(f);
        f("assignedLayerSubMenu", &LawyerSubMenu::assignedLayerSubMenu).Required();
        f("withoutLayerSubMenu", &LawyerSubMenu::withoutLayerSubMenu).Required();
    }

    void Inject(Platform::DI::DiContainer& c) override { container = &c; }
    void Initialize() override;
    void Dispose() override;
    void SubscribeToEvents() override;
    void UnSubscribeToEvents() override;

    // The office lives with its scene's zones, as long as the menu that shows it.
    void SetData(Brovan::Zones::ILawyerOffice* office, ILawyerSubMenuListener* listener);
    void RefreshLawyer(Brovan::Zones::ILawyerOffice* office);
    void Refresh() override;
    // The lawyer shown by the last refresh; -1 without one.
    std::int32_t ShownLawyerId() const { return lawyerId; }
    // The office's lawyer now; null without one.
    static Lawyers::LawyerController* LawyerOf(const Brovan::Zones::ILawyerOffice* office);

private:
    Platform::DI::DiContainer* container = nullptr;
    ILawyerSubMenuListener* listener = nullptr;
    Brovan::Zones::ILawyerOffice* office = nullptr;
    std::int32_t lawyerId = -1;
};

} // namespace Tamsel::Brovan::Game::UI
