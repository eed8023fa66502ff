/*
 * Turns stored bonus values into the numbers the game rules use. A public getter builds an id,
 * reads it through GetGlobalBonus or GetBonusById, and either returns the sum or shapes it: 1 +
 * sum for gains, Reduction for costs and times, a clamp for two discounts, Floor or Ceil for
 * counts. The total getters add up the smaller getters first and shape the sum once, so bonuses
 * add to each other and do not compound. Nothing is cached: each call reads the collaborators
 * again, so a changed bonus shows on the next call.
 */
#include "Game/Bonuses/BrovanBonusesService.h"

#include "Game/Bonuses/BrovanBonusesConstants.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/Saturating.h"
#include "Platform/Common/TextCase.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <cmath>

namespace Tamsel::Brovan::Game::Bonuses {

namespace K = BrovanBonusesConstants;
using Brovan::Bonuses::BonusesSystem;
using Brovan::Bonuses::eBonusesType;

namespace {

// Pattern PROFIT_{0} with value tax gives PROFIT_tax. The value goes in as passed, so callers
// change its case beforehand where the id needs it.
std::string Id(std::string_view pattern, std::string_view value) {
    return Platform::FillPlaceholders(pattern, {value});
}

std::string Id(std::string_view pattern, std::string_view first, std::string_view second) {
    return Platform::FillPlaceholders(pattern, {first, second});
}

// A sum of 0.3 gives 0.7; a sum of 1.2 is cut to 0.9 and gives 0.1, so the result never drops to
// zero or below through large bonuses. There is no lower bound on the sum: -0.5 gives 1.5, a
// penalty.
float Reduction(float sum) { return 1.0f - std::min(sum, BrovanBonusesService::MAX_REDUCTION); }

// A stored float turned to a whole number, saturating beyond the 32-bit range (the sums below saturate too).
std::int32_t Floor(float value) { return Platform::TruncateToInt32(std::floor(value)); }
// 2.1 becomes 3 where Floor gives 2. A float sum that lands a hair above a whole number also goes
// up by one.
std::int32_t Ceil(float value) { return Platform::TruncateToInt32(std::ceil(value)); }

} // namespace

// Collaborators is filled by position, so the resolved services must stand in the order of its
// fields.
BrovanBonusesService::BrovanBonusesService(Platform::DI::DiContainer& container)
    : BrovanBonusesService(Collaborators{
          container.Resolve<BonusesSystem>(), container.Resolve<Brovan::Managers::IManagerMultipliersService>(),
          container.Resolve<Video::IVideoProfitsService>(), container.Resolve<Tamsel::Managers::IManagerService>()}) {}

float BrovanBonusesService::GetGlobalBonus(const std::string& bonusId) const {
    return c.bonuses.GetBonus(BonusesSystem::GetBonusName(bonusId, eBonusesType::GLOBAL, ""));
}

float BrovanBonusesService::GetBonusById(const std::string& bonusId, const std::string& zoneId) const {
    // The same id is read under two names, one for the zone and one global. A local 0.2 and a
    // global 0.1 give 0.3.
    const float local = c.bonuses.GetBonus(BonusesSystem::GetBonusName(bonusId, eBonusesType::LOCAL, zoneId));
    return local + 0.0f + GetGlobalBonus(bonusId);
}

float BrovanBonusesService::GetClientCreationMultiplier() const {
    // Bonuses of 0.2 and 0.1 give 1.3; with neither, the result is 1 and the rate stays as it was.
    return GetGlobalBonus(K::CLIENTS_SPEED) + GetInvestigationClientCreationBonus() + 1.0f;
}

float BrovanBonusesService::GetInvestigationClientCreationBonus() const {
    return GetGlobalBonus(K::INVESTIGATION_CLIENTS_CREATION_SPEED);
}

float BrovanBonusesService::GetClientsPerMinuteBonus(const std::string& procedureType) const {
    // Returned bare, without the added 1 of GetClientCreationMultiplier, and not part of that sum.
    return GetGlobalBonus(Id(K::CLIENTS_PER_MINUTE, procedureType));
}

float BrovanBonusesService::GetTotalProcedureProfitMultiplier(const std::string& procedureType,
                                                              const std::string& zoneId, bool applyImprovement) const {
    // With 0.2 for the procedure, 0.1 for the zone, 0.5 global, 0.3 lawyer income and 0.1
    // investigation, the result is 2.2; with applyImprovement false the 0.3 drops out and it is
    // 1.9. The sum has no upper or lower bound.
    return GetProcedureProfitBonus(procedureType, zoneId) + GetProcedureProfitBonus(zoneId) + GetGlobalProfitsBonus() +
           (applyImprovement ? GetOfficeLawyerIncomeBonus(zoneId) : 0.0f) +
           GetInvestigationProcedureProfitBonus(procedureType) + 1.0f;
}

float BrovanBonusesService::GetProcedureProfitBonus(const std::string& procedureType, const std::string& zoneId) const {
    return GetBonusById(Id(K::PROFIT, procedureType), zoneId);
}

// This overload takes a zone id alone. Passing a procedure type by mistake still compiles and
// reads PROCEDURE_PROFITS for a zone of that name.
float BrovanBonusesService::GetProcedureProfitBonus(const std::string& zoneId) const {
    return GetBonusById(K::PROCEDURE_PROFITS, zoneId);
}

float BrovanBonusesService::GetOfficeLawyerIncomeBonus(const std::string& zoneId) const {
    return GetBonusById(K::LAWYER_INCOME, zoneId);
}

float BrovanBonusesService::GetInvestigationProcedureProfitBonus(const std::string& procedureType) const {
    return GetGlobalBonus(Id(K::INVESTIGATION_PROFITS, procedureType));
}

float BrovanBonusesService::GetGlobalProfitsBonus() const {
    // One unlocked manager of this type is enough to switch the source, even if the video bonus is
    // larger: managers at 0.2 against a video at 0.5 give 0.2.
    if (c.managers.GetUnlockedManagerCountByType(Tamsel::Managers::ManagersService::PROFITS_TYPE) >= 1)
        return c.managerMultipliers.GetTotalProfitsMultiplier();
    return c.videoProfits.GetProfitsBonus();
}

float BrovanBonusesService::GetTotalProcedureProfitAbsolute(const std::string& procedureType,
                                                            const std::string& zoneId) const {
    // Only one source feeds the absolute profit, so the total equals that part.
    return GetProcedureProfitAbsolute(procedureType, zoneId);
}

float BrovanBonusesService::GetProcedureProfitAbsolute(const std::string& procedureType,
                                                       const std::string& zoneId) const {
    return GetBonusById(Id(K::PROFIT_ABSOLUTE, procedureType), zoneId);
}

float BrovanBonusesService::GetTotalProcedureSpeedMultiplier(const std::string& procedureType,
                                                             const std::string& zoneId, bool applyImprovement) const {
    // Faster work means a smaller factor. Parts of 0.2, 0.1, 0.3 and 0.1 sum to 0.7 and give 0.3;
    // without the improvement's 0.3 the result is 0.6. The cap applies to the whole sum, not to
    // each part.
    return Reduction(GetProcedureSpeedBonus(procedureType, zoneId) + GetProcedureZoneSpeedBonus(zoneId) +
                     (applyImprovement ? GetOfficeLawyerWorkSpeedBonus(zoneId) : 0.0f) +
                     GetInvestigationLawyerWorkSpeed(procedureType));
}

float BrovanBonusesService::GetProcedureSpeedBonus(const std::string& procedureType, const std::string& zoneId) const {
    return GetBonusById(Id(K::JOB_SPEED, procedureType), zoneId);
}

float BrovanBonusesService::GetProcedureZoneSpeedBonus(const std::string& zoneId) const {
    return GetBonusById(K::PROCEDURE_JOB_SPEED, zoneId);
}

float BrovanBonusesService::GetOfficeLawyerWorkSpeedBonus(const std::string& zoneId) const {
    return GetBonusById(K::LAWYER_WORK_SPEED, zoneId);
}

float BrovanBonusesService::GetInvestigationLawyerWorkSpeed(const std::string& procedureType) const {
    return GetGlobalBonus(Id(K::WORK_SPEED_LAWYER, procedureType));
}

std::int32_t BrovanBonusesService::GetLessDocumentAmount(const std::string& document, const std::string& zoneId,
                                                         const std::string& procedureType,
                                                         bool applyImprovement) const {
    // Each of the three parts is floored before they are added: 0.6, 0.6 and 0.6 give 0, not 1.
    // Within one part the room's and the global value are added first, so 0.5 and 0.5 do count as
    // 1. The result is not held at zero or above, nor compared with the number of documents
    // needed.
    return Platform::SaturatingAdd(Floor(GetBonusById(Id(K::PROCEDURE_LESS, Platform::ToUpperAscii(document)), zoneId)),
                                   applyImprovement ? GetOfficeImprovementLessDocumentsBonus(document, zoneId) : 0,
                                   GetInvestigationLessDocumentsBonus(document, procedureType));
}

std::int32_t BrovanBonusesService::GetOfficeImprovementLessDocumentsBonus(const std::string& document,
                                                                          const std::string& zoneId) const {
    return Floor(GetBonusById(Id(K::LESS, Platform::ToUpperAscii(document)), zoneId));
}

std::int32_t BrovanBonusesService::GetInvestigationLessDocumentsBonus(const std::string& document,
                                                                      const std::string& procedureType) const {
    // Global only, and the procedure type keeps its case while the document id does not.
    return Floor(GetGlobalBonus(Id(K::INVESTIGATION_LESS, Platform::ToUpperAscii(document), procedureType)));
}

float BrovanBonusesService::GetTotalQueueTimeOutMultiplier(const std::string& procedureType,
                                                           const std::string& zoneId) const {
    // Longer patience is a gain, so this is 1 + sum with no cap: 0.1, 0.2, 0.3 and 0.4 give 2,
    // twice the waiting time.
    return GetZoneQueueTimeOutBonus(zoneId) + GetProcedureQueueTimeOutBonus(procedureType, zoneId) +
           GetWaitingTimeClientsOfficeBonus(zoneId) + GetInvestigationCustomerWaitBonus() + 1.0f;
}

float BrovanBonusesService::GetZoneQueueTimeOutBonus(const std::string& zoneId) const {
    return GetBonusById(K::QUEUE_TIMEOUT, zoneId);
}

float BrovanBonusesService::GetProcedureQueueTimeOutBonus(const std::string& procedureType,
                                                          const std::string& zoneId) const {
    return GetBonusById(Id(K::PROCEDURE_QUEUE_TIMEOUT, procedureType), zoneId);
}

float BrovanBonusesService::GetWaitingTimeClientsOfficeBonus(const std::string& zoneId) const {
    return GetBonusById(K::WAITING_TIME_CLIENTS_OFFICE, zoneId);
}

float BrovanBonusesService::GetInvestigationCustomerWaitBonus() const { return GetGlobalBonus(K::CUSTOMER_TIMEWAIT); }

float BrovanBonusesService::GetTotalDeliverySpeedMultiplier(const std::string& zoneId) const {
    // DELIVERY_SPEED is read globally, so a value stored for a room under that id has no effect
    // here; the room's share comes from DELIVERY_MOVEMENT_SPEED.
    return GetGlobalBonus(K::DELIVERY_SPEED) + GetDeliveryMovementSpeedBonus(zoneId) +
           GetInvestigationDeliverySpeedBonus() + 1.0f;
}

float BrovanBonusesService::GetDeliveryMovementSpeedBonus(const std::string& zoneId) const {
    return GetBonusById(K::DELIVERY_MOVEMENT_SPEED, zoneId);
}

float BrovanBonusesService::GetInvestigationDeliverySpeedBonus() const {
    return GetGlobalBonus(K::WORK_SPEED_DELIVERY);
}

float BrovanBonusesService::GetMarketingPriceMultiplier() const {
    // Two bonuses of 0.25 halve the price; however large they grow, a tenth of it remains.
    return Reduction(GetGlobalBonus(K::MARKETING_PRICE) + GetInvestigationMarketingPriceBonus());
}

float BrovanBonusesService::GetInvestigationMarketingPriceBonus() const {
    return GetGlobalBonus(K::DISCOUNT_MARKETING);
}

float BrovanBonusesService::GetMarketingCampaignDurationMultiplier() const {
    // Unlike the price, the duration grows with its bonus: 0.5 gives 1.5.
    return GetGlobalBonus(K::DURATION_MARKETING) + 1.0f;
}

float BrovanBonusesService::GetAdditionalPercentageProfitOnAssignClient(const std::string& procedureType,
                                                                        const std::string& zoneId) const {
    // The extra fraction alone, with no 1 added: 0.1 and 0.05 give 0.15.
    return GetBonusById(K::ADDITIONAL_PROFIT_PROCEDURE, zoneId) + GetInvestigationProfitOnAssignClient(procedureType);
}

float BrovanBonusesService::GetInvestigationProfitOnAssignClient(const std::string& procedureType) const {
    return GetGlobalBonus(Id(K::DEPOSIT, procedureType));
}

float BrovanBonusesService::GetInstantJobChance(const std::string& procedureType, const std::string& zoneId) const {
    // The sum is not clamped, so stacked bonuses can take the chance above 1.
    return GetBonusById(Id(K::INSTANT, procedureType), zoneId);
}

float BrovanBonusesService::GetNoDocumentsChance(const std::string& zoneId) const {
    return GetBonusById(K::NO_DOCUMENTS, zoneId);
}

float BrovanBonusesService::GetDiscountUpgradeOfficeMultiplier(const std::string& procedureType,
                                                               const std::string& zoneId) const {
    // Gives the factor to multiply the price by, not the discount: a bonus of 0.3 returns 0.7.
    return Reduction(GetBonusById(Id(K::DISCOUNT_LEVEL_UP, procedureType), zoneId));
}

float BrovanBonusesService::GetInvestigationOfficeImprovementDiscount(const std::string& zoneType) const {
    // Gives the discount itself, so 0.3 returns 0.3. The upper bound is 1, not MAX_REDUCTION, so a
    // full discount is possible here.
    return std::clamp(GetGlobalBonus(Id(K::DISCOUNT_IMPROVEMENTS, Platform::ToUpperAscii(zoneType))), 0.0f, 1.0f);
}

float BrovanBonusesService::GetInvestigationDiscountBonus() const {
    return std::clamp(GetGlobalBonus(K::DISCOUNT_INVESTIGATIONS), 0.0f, 1.0f);
}

float BrovanBonusesService::GetOfficeLawyerLessSalaryMultiplier(const std::string& procedureType,
                                                                const std::string& zoneId) const {
    // The room's bonus and the one for the procedure type share a single cap: 0.6 and 0.5 leave
    // 0.1 of the salary, not less.
    return Reduction(GetBonusById(K::LAWYER_LESS_SALARY, zoneId) + GetInvestigationLessSalaryBonus(procedureType));
}

float BrovanBonusesService::GetInvestigationLessSalaryBonus(const std::string& procedureType) const {
    return GetGlobalBonus(Id(K::SALARY, procedureType));
}

float BrovanBonusesService::GetReceptionWorkSpeedMultiplier(const std::string& zoneId) const {
    return Reduction(GetBonusById(K::RECEPTION_WORK_SPEED, zoneId) + GetInvestigationReceptionWorkSpeed());
}

float BrovanBonusesService::GetInvestigationReceptionWorkSpeed() const {
    return GetGlobalBonus(K::WORK_SPEED_RECEPTION);
}

float BrovanBonusesService::GetProductionWorkSpeedMultiplier(const std::string& zoneId) const {
    return Reduction(GetBonusById(K::PRODUCTION_WORK_SPEED, zoneId));
}

float BrovanBonusesService::GetInstantaneousProductionBonus(const std::string& zoneId) const {
    return GetBonusById(K::INSTANTANEOUS_PRODUCTION, zoneId);
}

std::int32_t BrovanBonusesService::GetTotalStorageCapacityBonusAmount(const std::string& zoneId,
                                                                      const std::string& zoneType) const {
    // Both parts are rounded up before adding, so 0.2 and 0.2 give 2, not 1.
    return Platform::SaturatingAdd(GetStorageCapacityBonusAmount(zoneId),
                                   GetInvestigationStorageCapacityBonusAmount(zoneType));
}

std::int32_t BrovanBonusesService::GetStorageCapacityBonusAmount(const std::string& zoneId) const {
    // Any positive fraction grants a whole unit: 0.1 gives 1, while -0.5 gives 0.
    return Ceil(GetBonusById(K::STORAGE_CAPACITY, zoneId));
}

std::int32_t BrovanBonusesService::GetInvestigationStorageCapacityBonusAmount(const std::string& zoneType) const {
    return Ceil(GetGlobalBonus(Id(K::CAPACITY, Platform::ToUpperAscii(zoneType))));
}

std::int32_t BrovanBonusesService::GetUpgradeQueueLawyerOfficeBonus(const std::string& zoneId) const {
    return Ceil(GetBonusById(K::UPGRADE_QUEUE_LAWYER_OFFICE, zoneId));
}

float BrovanBonusesService::GetUpgradeQueueReceptionBonus(const std::string& zoneId) const {
    // Returned unrounded, unlike GetUpgradeQueueLawyerOfficeBonus, so a caller that needs a count
    // has to round it.
    return GetBonusById(K::UPGRADE_QUEUE_RECEPTION, zoneId);
}

float BrovanBonusesService::GetLawyerDraftRefreshMultiplier() const {
    // A bonus of 0.25 leaves 0.75 of the refresh time.
    return Reduction(GetGlobalBonus(K::DRAFT_UPDATE_TIME));
}

std::int32_t BrovanBonusesService::GetLawyerDraftBonusCandidatesAmount() const {
    return Ceil(GetGlobalBonus(K::QUANTITY_EMPLOYEES_DRAFT));
}

std::int32_t BrovanBonusesService::GetEnergyCapacityBonus() const {
    // Rounded down, unlike the storage and draft amounts: 1.8 adds 1, and a bonus below 1 adds
    // nothing.
    return Floor(GetGlobalBonus(K::ENERGY_MAX_CAPACITY));
}

} // namespace Tamsel::Brovan::Game::Bonuses
