#pragma once

#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Platform/Routines/Routine.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}
namespace Tamsel::Select {
class ISelectService;
}
namespace Tamsel::Zones {
class IZonesEventsListenerProxy;
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::Zones {
class IZoneDependenciesService;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
class InvestigationController;
} // namespace Tamsel::Brovan::Investigation
namespace Tamsel::Brovan::Game::Camera {
class IBrovanCameraService;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanMenuStack;
class IInvestigationMenuController;
class IInvestigationPopupController;
class IInvestigationsMenuController;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::ResolveService {

// Finds the first unmet requirement and focuses on it as a routine of the world: the camera centred on the
// zone and its menu opened as a tap would, or the investigations menu on the investigation's tab with its
// popup; an investigation's own parent is found from its card, which first closes down to the investigations
// menu. A target that names nothing, or a scene without the investigation menus, locks nothing.
class RequirementDependencyResolveService : public IRequirementDependencyResolveService {
public:
    // The lock no scene object bears, so that no tap gets through while a focus runs.
    static constexpr const char* SELECT_LOCK = "gansomarronia946";
    static constexpr const char* VAULT_ZONE_ID = "MONEY_VAULT_01";
    static constexpr float CAMERA_CENTER_SECONDS = 0.2f;
    static constexpr float POLL_SECONDS = 0.1f;

    struct Collaborators {
        Platform::Engine::World& world;
        const Tamsel::Zones::IZonesSystem& zones;
        const Brovan::Zones::IZoneDependenciesService& dependencies;
        const Brovan::Investigation::IInvestigationSystem& investigations;
        Tamsel::Zones::IZonesEventsListenerProxy& zoneEvents;
        Camera::IBrovanCameraService& camera;
        Tamsel::Select::ISelectService& select;
        Tutorial::IBrovanTutorialsHelper& tutorials;
        // The investigation menus and the stack they open on; null in a scene without them.
        UI::IInvestigationsMenuController* investigationsMenu;
        UI::IInvestigationPopupController* investigationPopup;
        UI::IBrovanMenuStack* menus;
    };

    explicit RequirementDependencyResolveService(const Collaborators& collaborators) : c(collaborators) {}
    explicit RequirementDependencyResolveService(Platform::DI::DiContainer& container);
    ~RequirementDependencyResolveService() override;

    void FocusOnZoneDependency(const std::string& zoneId) override;
    void FocusOnInvestigationDependency(const std::string& investigationId) override;

private:
    void FocusOnZone(const std::string& zoneId);
    void FocusOnInvestigation(const std::string& investigationId, bool closeMenusAbove);
    void Start(Platform::Routines::Routine routine);
    void StartOfFocus();
    void EndOfFocus();
    // The zone is named by its id: it may be removed while the camera moves.
    Platform::Routines::Routine FocusOnZoneRoutine(std::string zoneId, const Tamsel::Zones::ZoneController* zone);
    Platform::Routines::Routine FocusOnInvestigationRoutine(Brovan::Investigation::InvestigationController* target,
                                                            bool closeMenusAbove);
    // Hides the menus above the investigations menu one at a time, each once the one before has hidden; none
    // while it is not open.
    Platform::Routines::Routine CloseMenusUntilInvestigationsMenu();
    Platform::Routines::Routine ShowAndWait(UI::IInvestigationMenuController* menu);

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::ResolveService
