/*
 * Declares the hub that feature reports arrive at. Callers use it through two interfaces: the
 * gameplay events one, with a method per report, and the currency hub, which brings in
 * OnCurrencyUpdated. It owns none of the objects it works with: the collaborators and the
 * secondary listeners are references or raw pointers whose lifetimes are managed elsewhere.
 * Besides the list of secondary listeners it keeps no state, so whether a tutorial runs or a
 * season is active is asked of the collaborators each time.
 */
#pragma once

#include "Game/Currency/Ports/ICurrencyUpdatesHub.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"

#include <optional>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Tutorial {
class ITutorialsService;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Prestige {
class IPrestigeService;
}
namespace Tamsel::Brovan::Season {
class ISeasonsSystem;
}
namespace Tamsel::Brovan::Session {
class ISessionService;
}
namespace Tamsel::Brovan::Game {
class IGameSaver;
}
namespace Tamsel::Brovan::Game::Season {
class ISeasonEndDialogService;
class IBrovanSeasonPrizeClaimService;
class ISeasonUIAdapter;
} // namespace Tamsel::Brovan::Game::Season
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanMenuStack;
}

namespace Tamsel::Brovan::Game::Events {

// The one place the features report to. Each report becomes a gameplay event id for the running tutorial and
// the waiting dialog commands ("ZONE_BUILT/{0}" and the rest are what tutorial graphs and dialog scripts wait
// for); it also starts tutorials, runs the season's after-menu checks, counts zone levels and sends the zone
// build analytics.
class GameplayEventsListener : public Brovan::Events::IGameplayEventsListener, public Currency::ICurrencyUpdatesHub {
public:
    // Everything the listener calls, held without ownership, so each object must outlive the
    // listener. It is filled by position, so a change in the order of the fields must be repeated
    // wherever a braced list builds it, as in the container constructor.
    struct Collaborators {
        // Receives event ids, but only while the helper below says a tutorial is running.
        Tamsel::Tutorial::ITutorialsService& tutorials;
        // Both answers whether a tutorial is running and tries to start new ones.
        Tutorial::IBrovanTutorialsHelper& tutorialsHelper;
        UI::IBrovanMenuStack& menus;
        // Counts a zone's level when its build finishes.
        Statistics::BrovanStatisticsService& statistics;
        Tamsel::Zones::IZonesSystem& zones;
        // None where no analytics are set up.
        Tamsel::Analytics::IAnalyticsProvider* analytics;
        Session::ISessionService& session;
        Brovan::Prestige::IPrestigeService& prestige;
        Season::IBrovanSeasonPrizeClaimService& seasonPrizeClaim;
        Season::ISeasonUIAdapter& seasonUI;
        Season::ISeasonEndDialogService& seasonEndDialog;
        Brovan::Season::ISeasonsSystem& seasons;
        // Called when a trial ends, with an unforced save.
        IGameSaver& game;
    };

    // Copies the references and the pointer, not the objects behind them. Tests come in this way,
    // without a container.
    explicit GameplayEventsListener(Collaborators collaborators) : c(collaborators) {}
    explicit GameplayEventsListener(Platform::DI::DiContainer& container);

    void AddSecondaryListener(Brovan::Events::IGameplaySecondaryListener& listener) override;
    void RemoveSecondaryListener(Brovan::Events::IGameplaySecondaryListener& listener) override;
    void OnMenuOpen(const std::string& menuName) override;
    void OnMenuClosed(const std::string& menuName) override;
    void OnSubMenuSelected(std::int32_t index) override;
    void OnZoneBuildStarted(const Tamsel::Zones::ZoneController& zone) override;
    void OnZoneBuildFinished(const Tamsel::Zones::ZoneController& zone) override;
    void OnOfficeProcedureFinished(const std::string& procedureType) override;
    void OnCaseTaken() override;
    void OnCaseInvestigationStarted() override;
    // Accepted without effect: no id goes out and no tutorial is tried.
    void OnPrestigeLevelUp(std::int32_t) override {}
    void OnTrialEnded() override;
    void OnCaseElementButtonClick(const std::string& caseElementId) override;
    void OnOfficeProcedureStarted(const std::string& procedureType) override;
    void OnUseCaseElementInTrial() override;
    void OnTrialProgressChange() override;
    void OnInvestigationFinished() override {}
    void OnCaseCompleted() override {}
    // Takes an id instead of the zone itself, so it has to cope with an id that matches no room.
    void OnZoneImprovementUpgraded(const std::string& zoneId) override;
    void OnCurrencyUpdated() override;
    void OnSpecialCaseCreated() override;
    void OnEmployeeHired(const std::string& employeeType) override;
    void OnLawyerHired() override;
    void OnSkillPrizeReceived() override;
    void OnSkillActivated() override;

    void TryAssignSpecialCase(std::int32_t) {}

private:
    bool IsAnyTutorialRunning() const;
    void SendGameplayEvent(const std::string& eventId);
    // The level is a separate argument because a finished build reports the one before the model's
    // current level.
    void SendZoneBuildEvent(const Tamsel::Zones::ZoneController& zone, std::int32_t level, bool completed);

    Collaborators c;
    // Made on the first registration.
    std::optional<std::vector<Brovan::Events::IGameplaySecondaryListener*>> secondaryListeners;
};

} // namespace Tamsel::Brovan::Game::Events
