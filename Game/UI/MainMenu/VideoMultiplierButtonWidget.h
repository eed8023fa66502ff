/*
 * Declares the widget's scene references, its injected services and the two flags its look depends
 * on. Services arrive through Inject or directly through InjectServices, and each tick runs a full
 * Refresh, so a boost that runs out or a manager gained shows on the next tick without any event.
 */
#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Managers {
class IManagerMultipliersService;
}
namespace Tamsel::Brovan::Video {
class IVideoProfitsService;
}
namespace Tamsel::Managers {
class IManagerService;
}

namespace Tamsel::Brovan::Game::UI {

class IVideoMultiplierMenuController;

// The main menu's profit-multiplier button: with a Profits manager held, the managers' percent and no video
// button; without one, the video button with the video's bonus, and while the boost runs its countdown.
class VideoMultiplierButtonWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    // Key passed to the manager service to count unlocked managers of this type; one is enough to
    // switch the widget to its manager look.
    static constexpr const char* PROFITS_MANAGER = "Profits";

    Platform::Engine::Ref<Core::UI::ButtonBase> videoButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> managerHiredGroup;
    Platform::Engine::Ref<Platform::UI::Text> managerMultiplierLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> activeGroup;
    Platform::Engine::Ref<Platform::UI::Text> activeMultiplierLabel;
    Platform::Engine::Ref<Platform::UI::Text> countdownLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> inactiveGroup;
    Platform::Engine::Ref<Platform::UI::Text> inactiveMultiplierLabel;

    static void DescribeFields(Platform::Fields::Fields<VideoMultiplierButtonWidget>& f) {
        // Only the button is marked as required. The other references may stay unset, as the code
        // that writes to them skips an empty one.
        f("videoButton", &VideoMultiplierButtonWidget::videoButton).Required();
        f("managerHiredGroup", &VideoMultiplierButtonWidget::managerHiredGroup);
        f("managerMultiplierLabel", &VideoMultiplierButtonWidget::managerMultiplierLabel);
        f("activeGroup", &VideoMultiplierButtonWidget::activeGroup);
        f("activeMultiplierLabel", &VideoMultiplierButtonWidget::activeMultiplierLabel);
        f("countdownLabel", &VideoMultiplierButtonWidget::countdownLabel);
        f("inactiveGroup", &VideoMultiplierButtonWidget::inactiveGroup);
        f("inactiveMultiplierLabel", &VideoMultiplierButtonWidget::inactiveMultiplierLabel);
    }

    // Plain pointers that the widget uses but never deletes, so the services must outlive it or be
    // replaced through InjectServices. Any of them may be null.
    struct Services {
        const Video::IVideoProfitsService* videoProfits = nullptr;
        const Managers::IManagerMultipliersService* multipliers = nullptr;
        const Tamsel::Managers::IManagerService* managers = nullptr;
        IVideoMultiplierMenuController* multiplierMenu = nullptr;
    };
    void Inject(Platform::DI::DiContainer& container) override;
    // Replaces the whole set, so a field left out becomes null. The flags follow at the next
    // Refresh, but the bonus labels only at initialization.
    void InjectServices(const Services& services) { this->services = services; }

    void Refresh();
    // The three steps below work from the flags of the last Refresh; called alone, they do not
    // read the manager count or boost state anew.
    void RefreshStatus();
    void RefreshProgress();
    void RefreshMultiplierLabel();

    // As of the last Refresh, and independent of managers: it can be true while the manager look
    // hides the boost.
    bool IsVideoActive() const { return isVideoActive; }
    bool HasProfitsManager() const { return hasProfitsManager; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float) override { Refresh(); }

private:
    Services services;
    bool isVideoActive = false;
    bool hasProfitsManager = false;
    int videoListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
