#pragma once

#include "Game/Zones/Stats/StatModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Zones {
class ZoneController;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;
class StorageRoomController;

// The firm's statistics menu: the economy summary as colour-tagged texts, and the modules of its three sections
// (a procedure type each, a document produced each, reception and delivery), some of them shown only once an
// investigation is done. Everything is read at the call.
class UIManagementStatisticsAdapter {
public:
    static constexpr std::string_view UI_MARKETING_PROCEDURE_FORMAT = "UI_MARKETING_PROCEDURE_{0}";
    static constexpr std::string_view UI_NAME_FORMAT = "UI_{0}_NAME";
    static constexpr std::string_view UI_SHEET = "UI";
    static constexpr std::int32_t POSITIVE_CAPACITY_PERCENTAGE = 90;
    static constexpr std::string_view RECEPTION_INVESTIGATION = "STATS_4";

    explicit UIManagementStatisticsAdapter(Platform::DI::DiContainer& container);

    // Economy summary.
    float GetTotalRevenueValue() const;
    float GetRevenueForProcedureType(const std::string& procedure) const;
    float GetTotalEmployeesSalariesValue() const;
    std::int64_t GetTotalLawyersSalariesValue() const;
    std::int64_t GetTotalFreeLawyersCostValue() const;
    std::string GetTotalRevenue() const;
    std::string GetTotalEmployeesSalaries() const;
    std::string GetTotalFreeLawyersCost() const;
    std::string GetBalancePerHour() const;
    // The base type with the greatest revenue, the first among equals.
    std::string GetBestProcedureRentability() const;
    std::string GetRentabilityProcedureType() const;

    // Cases.
    std::vector<std::string> GetProcedureTypes() const;
    bool StatisticsForProcedureAreUnlocked(const std::string& procedure) const;
    std::string GetProcedureTypeLabel(const std::string& procedure) const;
    std::string GetProcedureTypeIcon(const std::string& procedure) const;
    std::vector<StatModel> GetProcedureTypeStats(const std::string& procedure) const;

    // Production.
    std::vector<std::string> GetProductionTypes() const;
    std::string GetProductionTypeLabel(const std::string& type) const;
    std::string GetProductionTypeIcon(const std::string& type) const;
    std::string GetProductionTypeCapacityAmount(const std::string& type) const;
    // The fill rounded up to a whole percent, in the negative colour above 90 %; a room of capacity 0 reads 0 %.
    std::string GetProductionTypeCapacityPercentage(const std::string& type) const;
    std::vector<StatModel> GetProductionTypeStats(const std::string& type) const;
    std::string GetProductionTypeLevel(const std::string& type) const;

    // Customer service.
    std::vector<std::string> GetCustomerServiceTypes() const;
    bool StatisticsForReceptionAreUnlocked() const;
    bool ShouldShowDeliveryStatistics() const;
    std::string GetCustomerServiceTypeLabel(const std::string& type) const;
    std::string GetCustomerServiceTypeIcon(const std::string& type) const;
    std::vector<StatModel> GetCustomerServiceTypeStats(const std::string& type) const;

    float GetOfficeRevenue(const OfficeRoomController& office) const;

    // The base procedure types with the investigation that unlocks each one's statistics.
    struct ProcedureInvestigation {
        std::string procedure;
        std::string investigation;
    };
    const std::vector<ProcedureInvestigation>& ProcedureInvestigations() const { return procedureInvestigations; }

private:
    std::vector<Tamsel::Zones::ZoneController*> AllZones() const;
    OfficeRoomController* FirstOffice(const std::string& procedure) const;
    StorageRoomController* FirstStorageRoom(const std::string& documentId) const;
    Brovan::Zones::BrovanZoneController* FirstZoneOfType(const std::string& zoneType) const;
    std::vector<StatModel> ManagementStats(Brovan::Zones::BrovanZoneController* zone) const;
    bool IsInvestigationUnlocked(const std::string& id) const;
    std::string Tag(std::string_view colorKey, const std::string& text) const;

    Platform::DI::DiContainer& container;
    std::vector<ProcedureInvestigation> procedureInvestigations;
};

} // namespace Tamsel::Brovan::Game::Zones
