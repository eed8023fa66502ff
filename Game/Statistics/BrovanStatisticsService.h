#pragma once

#include <cstdint>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}
namespace Tamsel::Zones {
class ZoneModel;
}

namespace Tamsel::Brovan::Game::Statistics {

// The counters of gameplay happenings, named as quest and tutorial data name them. Until the cases, the
// people and marketing land, their callers hand over the row fields the counters are named after.
class BrovanStatisticsService {
public:
    static constexpr const char* SPECIAL_CASES_WON = "SPECIAL_CASES_WON";
    static constexpr const char* TOTAL_CASES_WON = "TOTAL_CASES_WON";
    static constexpr const char* TOTAL_PROCEDURES_FINISHED = "TOTAL_PROCEDURES_FINISHED";

    explicit BrovanStatisticsService(Tamsel::Statistics::IStatisticsSystem& statistics) : statistics(statistics) {}
    explicit BrovanStatisticsService(Platform::DI::DiContainer& container);

    // The zone id's counter is the zone's level.
    void OnZoneLevelUp(const Tamsel::Zones::ZoneModel& zone);
    // A special case counts as such, any other case under "WIN_" + its type's name; both count in the total.
    void OnCaseCompleted(bool isSpecialCase, const std::string& caseTypeName);
    void OnEmployeeHired(const std::string& employeeType);
    void OnLawyerHired(const std::string& lawyerType);
    void OnMarketingCampaignCreated(const std::string& procedureType);
    void OnElementGenerated(const std::string& elementId, std::int32_t amount);
    void OnElementDelivered(const std::string& elementId, std::int32_t amount);
    void OnProcedureFinished(const std::string& procedureType);
    void OnStarsOnOfficeChange(const Tamsel::Zones::ZoneModel& zone, std::int32_t stars);
    std::int32_t GetSpecialCasesWon() const;

private:
    Tamsel::Statistics::IStatisticsSystem& statistics;
};

} // namespace Tamsel::Brovan::Game::Statistics
