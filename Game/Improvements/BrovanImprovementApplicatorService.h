#pragma once

#include "Modules/Improvements/Runtime/Secondary/IImprovementApplicatorService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Improvements {

// A level adds the improvement's factor to its bonus (the zone's for LOCAL, the firm's for GLOBAL); then the
// office queue bonus updates the zone's chairs, "BUILD_ZONE" starts the next level of the zone it names (no
// money, no team), and the storage bonus refreshes the zone's logic.
class BrovanImprovementApplicatorService : public Brovan::Improvements::IImprovementApplicatorService {
public:
    static constexpr const char* UPGRADE_QUEUE_LAWYER_OFFICE = "UPGRADE_QUEUE_LAWYER_OFFICE";
    static constexpr const char* BUILD_ZONE = "BUILD_ZONE";
    static constexpr const char* STORAGE_CAPACITY = "STORAGE_CAPACITY";

    explicit BrovanImprovementApplicatorService(Platform::DI::DiContainer& container) : container(container) {}

    void ApplyImprovement(const Brovan::Improvements::ImprovementModel& improvement,
                          const std::string& localId) override;

private:
    void BuildZone(const std::string& zoneId);

    // The bonuses and the zones are bound after the improvements: looked up when used.
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Improvements
