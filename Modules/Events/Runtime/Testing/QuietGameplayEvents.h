/*
 * Gives each pure virtual of IGameplayEventsListener an empty body, so a test double derived from
 * it can be instantiated while overriding just the calls it checks. A pure virtual added to the
 * interface needs an empty override here too, or those doubles become abstract and stop compiling.
 */
#pragma once

#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Events::Testing {

// A gameplay events hub that hears nothing; a test overrides the events it follows.
struct QuietGameplayEvents : IGameplayEventsListener {
    // The listener is dropped, not stored, so this class never calls its OnGameplayEvent; a test
    // that needs delivery keeps its own list in overrides of both the adding and the removing.
    void AddSecondaryListener(IGameplaySecondaryListener&) override {}
    void RemoveSecondaryListener(IGameplaySecondaryListener&) override {}
    void OnMenuOpen(const std::string&) override {}
    void OnMenuClosed(const std::string&) override {}
    void OnSubMenuSelected(std::int32_t) override {}
    void OnZoneBuildStarted(const Tamsel::Zones::ZoneController&) override {}
    void OnZoneBuildFinished(const Tamsel::Zones::ZoneController&) override {}
    void OnOfficeProcedureFinished(const std::string&) override {}
    void OnCaseTaken() override {}
    void OnCaseInvestigationStarted() override {}
    void OnPrestigeLevelUp(std::int32_t) override {}
    void OnTrialEnded() override {}
    void OnCaseElementButtonClick(const std::string&) override {}
    void OnOfficeProcedureStarted(const std::string&) override {}
    void OnUseCaseElementInTrial() override {}
    void OnTrialProgressChange() override {}
    void OnInvestigationFinished() override {}
    void OnCaseCompleted() override {}
    void OnZoneImprovementUpgraded(const std::string&) override {}
    void OnCurrencyUpdated() override {}
    void OnSpecialCaseCreated() override {}
    void OnEmployeeHired(const std::string&) override {}
    void OnLawyerHired() override {}
    void OnSkillPrizeReceived() override {}
    void OnSkillActivated() override {}
};

} // namespace Tamsel::Brovan::Events::Testing
