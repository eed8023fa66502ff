/*
 * Declares the query side of the bonuses: callers pass a procedure type, zone id, zone type or
 * document id and get back a number ready for a rule. All queries are const and work through
 * references to four collaborators, the service's only state. The Total getters and most
 * multipliers combine several of the smaller getters, which are public as well; a caller that uses
 * a total must not add its parts again.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Platform::DI {
// Forward declarations are enough here, as the class holds and takes these types by reference
// only.
class DiContainer;
}
namespace Tamsel::Brovan::Bonuses {
class BonusesSystem;
}
namespace Tamsel::Brovan::Managers {
class IManagerMultipliersService;
}
namespace Tamsel::Managers {
class IManagerService;
}
namespace Tamsel::Brovan::Video {
class IVideoProfitsService;
}

namespace Tamsel::Brovan::Game::Bonuses {

// Combines a room's local bonus values with the global ones into the multipliers, chances and amounts the rules
// use, in single precision. Reductions are 1 - min(sum, MAX_REDUCTION); profit-type multipliers 1 + sum.
class BrovanBonusesService {
public:
    // Keeps the factors built from it at 0.1 or more, so a price, salary or time cannot be reduced
    // to nothing. The clamped discounts below do not use it.
    static constexpr float MAX_REDUCTION = 0.9f;

    // Const references, not owned: the four objects must outlive the service. The fields are
    // filled by position both in the container constructor and in the test worlds, so their order
    // matters.
    struct Collaborators {
        const Brovan::Bonuses::BonusesSystem& bonuses;
        const Brovan::Managers::IManagerMultipliersService& managerMultipliers;
        const Video::IVideoProfitsService& videoProfits;
        // Asked only how many managers of the profits type are unlocked; the size of their bonus
        // comes from managerMultipliers.
        const Tamsel::Managers::IManagerService& managers;
    };

    explicit BrovanBonusesService(Collaborators collaborators) : c(collaborators) {}
    explicit BrovanBonusesService(Platform::DI::DiContainer& container);

    // Ignores values stored for single rooms.
    float GetGlobalBonus(const std::string& bonusId) const;
    // The room's local value plus the global one.
    float GetBonusById(const std::string& bonusId, const std::string& zoneId) const;

    float GetClientCreationMultiplier() const;
    float GetInvestigationClientCreationBonus() const;
    float GetClientsPerMinuteBonus(const std::string& procedureType) const;

    // applyImprovement decides whether the room's lawyer income bonus counts; the other parts are
    // added either way. The result is 1 when there are no bonuses.
    float GetTotalProcedureProfitMultiplier(const std::string& procedureType, const std::string& zoneId,
                                            bool applyImprovement) const;
    float GetProcedureProfitBonus(const std::string& procedureType, const std::string& zoneId) const;
    // Differs from the overload above by argument count only: the single string is the zone id,
    // and the bonus covers every procedure type in that zone.
    float GetProcedureProfitBonus(const std::string& zoneId) const;
    float GetOfficeLawyerIncomeBonus(const std::string& zoneId) const;
    float GetInvestigationProcedureProfitBonus(const std::string& procedureType) const;
    // The hired Profits managers' sum when at least one is hired, else the video boost; never both.
    float GetGlobalProfitsBonus() const;
    // An amount, not a factor, so it is 0 rather than 1 when there is no bonus.
    float GetTotalProcedureProfitAbsolute(const std::string& procedureType, const std::string& zoneId) const;
    float GetProcedureProfitAbsolute(const std::string& procedureType, const std::string& zoneId) const;

    // A factor for durations: below 1 is faster, and 0.1 is the fastest. The raw bonuses below it
    // are larger for faster work, so the two must not be mixed up.
    float GetTotalProcedureSpeedMultiplier(const std::string& procedureType, const std::string& zoneId,
                                           bool applyImprovement) const;
    float GetProcedureSpeedBonus(const std::string& procedureType, const std::string& zoneId) const;
    float GetProcedureZoneSpeedBonus(const std::string& zoneId) const;
    float GetOfficeLawyerWorkSpeedBonus(const std::string& zoneId) const;
    float GetInvestigationLawyerWorkSpeed(const std::string& procedureType) const;

    // How many fewer documents are needed, as whole units. The caller has to keep the remaining
    // number from going below zero.
    std::int32_t GetLessDocumentAmount(const std::string& document, const std::string& zoneId,
                                       const std::string& procedureType, bool applyImprovement) const;
    std::int32_t GetOfficeImprovementLessDocumentsBonus(const std::string& document, const std::string& zoneId) const;
    std::int32_t GetInvestigationLessDocumentsBonus(const std::string& document,
                                                    const std::string& procedureType) const;

    // 1 + sum, so above 1 clients wait longer.
    float GetTotalQueueTimeOutMultiplier(const std::string& procedureType, const std::string& zoneId) const;
    float GetZoneQueueTimeOutBonus(const std::string& zoneId) const;
    float GetProcedureQueueTimeOutBonus(const std::string& procedureType, const std::string& zoneId) const;
    float GetWaitingTimeClientsOfficeBonus(const std::string& zoneId) const;
    float GetInvestigationCustomerWaitBonus() const;

    float GetTotalDeliverySpeedMultiplier(const std::string& zoneId) const;
    float GetDeliveryMovementSpeedBonus(const std::string& zoneId) const;
    float GetInvestigationDeliverySpeedBonus() const;

    float GetMarketingPriceMultiplier() const;
    float GetInvestigationMarketingPriceBonus() const;
    float GetMarketingCampaignDurationMultiplier() const;

    // A fraction on top of the normal profit; 0 means nothing extra.
    float GetAdditionalPercentageProfitOnAssignClient(const std::string& procedureType,
                                                      const std::string& zoneId) const;
    float GetInvestigationProfitOnAssignClient(const std::string& procedureType) const;
    // Higher is likelier. Neither chance is limited to 1, so comparing code must cope with larger
    // values.
    float GetInstantJobChance(const std::string& procedureType, const std::string& zoneId) const;
    float GetNoDocumentsChance(const std::string& zoneId) const;

    // A price factor, where 1 means no discount; the two getters after it return the discount,
    // where 0 means none.
    float GetDiscountUpgradeOfficeMultiplier(const std::string& procedureType, const std::string& zoneId) const;
    // Clamped to [0, 1].
    float GetInvestigationOfficeImprovementDiscount(const std::string& zoneType) const;
    float GetInvestigationDiscountBonus() const;

    // 1 keeps the full salary and 0.1 is the lowest share.
    float GetOfficeLawyerLessSalaryMultiplier(const std::string& procedureType, const std::string& zoneId) const;
    float GetInvestigationLessSalaryBonus(const std::string& procedureType) const;

    float GetReceptionWorkSpeedMultiplier(const std::string& zoneId) const;
    float GetInvestigationReceptionWorkSpeed() const;
    float GetProductionWorkSpeedMultiplier(const std::string& zoneId) const;
    float GetInstantaneousProductionBonus(const std::string& zoneId) const;

    // Takes both the zone's id, for the room's own bonus, and its type, for the global one;
    // swapping the two strings still compiles.
    std::int32_t GetTotalStorageCapacityBonusAmount(const std::string& zoneId, const std::string& zoneType) const;
    std::int32_t GetStorageCapacityBonusAmount(const std::string& zoneId) const;
    std::int32_t GetInvestigationStorageCapacityBonusAmount(const std::string& zoneType) const;
    std::int32_t GetUpgradeQueueLawyerOfficeBonus(const std::string& zoneId) const;
    // The one queue bonus left as a float.
    float GetUpgradeQueueReceptionBonus(const std::string& zoneId) const;

    // A factor for the time between draft refreshes, not a count of refreshes.
    float GetLawyerDraftRefreshMultiplier() const;
    std::int32_t GetLawyerDraftBonusCandidatesAmount() const;
    std::int32_t GetEnergyCapacityBonus() const;

private:
    // Holding references makes the service impossible to reassign; a copy reads the same
    // collaborators.
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Bonuses
