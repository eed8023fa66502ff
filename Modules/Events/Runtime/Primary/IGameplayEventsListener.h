#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Events {

class IGameplaySecondaryListener;

// Where the game's features report what the player just did or saw. Menus are named by their scene objects.
class IGameplayEventsListener {
public:
    virtual ~IGameplayEventsListener() = default;
    // Once however often it is added; a listener may add or remove itself while an event is delivered.
    virtual void AddSecondaryListener(IGameplaySecondaryListener& listener) = 0;
    virtual void RemoveSecondaryListener(IGameplaySecondaryListener& listener) = 0;
    virtual void OnMenuOpen(const std::string& menuName) = 0;
    virtual void OnMenuClosed(const std::string& menuName) = 0;
    virtual void OnSubMenuSelected(std::int32_t index) = 0;
    virtual void OnZoneBuildStarted(const Tamsel::Zones::ZoneController& zone) = 0;
    virtual void OnZoneBuildFinished(const Tamsel::Zones::ZoneController& zone) = 0;
    virtual void OnOfficeProcedureFinished(const std::string& procedureType) = 0;
    virtual void OnCaseTaken() = 0;
    virtual void OnCaseInvestigationStarted() = 0;
    virtual void OnPrestigeLevelUp(std::int32_t level) = 0;
    virtual void OnTrialEnded() = 0;
    virtual void OnCaseElementButtonClick(const std::string& caseElementId) = 0;
    virtual void OnOfficeProcedureStarted(const std::string& procedureType) = 0;
    virtual void OnUseCaseElementInTrial() = 0;
    virtual void OnTrialProgressChange() = 0;
    virtual void OnInvestigationFinished() = 0;
    virtual void OnCaseCompleted() = 0;
    virtual void OnZoneImprovementUpgraded(const std::string& zoneId) = 0;
    virtual void OnCurrencyUpdated() = 0;
    virtual void OnSpecialCaseCreated() = 0;
    virtual void OnEmployeeHired(const std::string& employeeType) = 0;
    virtual void OnLawyerHired() = 0;
    virtual void OnSkillPrizeReceived() = 0;
    virtual void OnSkillActivated() = 0;
};

} // namespace Tamsel::Brovan::Events
