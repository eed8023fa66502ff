/*
 * Adds an attribute's value to a named bonus and takes it off again. Both directions derive the
 * name through GetBonusName, so removal must be given the same localId as the application. No
 * record is kept of what was added: removal subtracts the attribute's value at that moment, so it
 * should happen before that value changes.
 */
#include "Game/LawyerAttributes/BrovanAttributeApplicatorService.h"

#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeModel.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Lawyers {

using Brovan::Bonuses::BonusesSystem;
using Brovan::Bonuses::eBonusesType;
using Brovan::LawyerAttributes::AttributeModel;
using Brovan::LawyerAttributes::eAttributeType;

BrovanAttributeApplicatorService::BrovanAttributeApplicatorService(Platform::DI::DiContainer& container)
    : BrovanAttributeApplicatorService(container.Resolve<BonusesSystem>()) {}

std::string BrovanAttributeApplicatorService::GetBonusName(const AttributeModel& attributeModel,
                                                           const std::string& localId) {
    // Dereferences the row unchecked, so callers must first make sure that StaticModel is not
    // null, as both methods below do.
    const auto& row = *attributeModel.StaticModel();
    // Any attribute type other than LOCAL is treated as GLOBAL.
    const eBonusesType type = row.attributeType == eAttributeType::LOCAL ? eBonusesType::LOCAL : eBonusesType::GLOBAL;
    return BonusesSystem::GetBonusName(row.statToImprove, type, localId);
}

void BrovanAttributeApplicatorService::ApplyAttribute(const AttributeModel& attributeModel,
                                                      const std::string& localId) {
    if (!attributeModel.StaticModel()) return;
    bonuses.AddToBonus(GetBonusName(attributeModel, localId), attributeModel.Value());
}

void BrovanAttributeApplicatorService::DeapplyAttribute(const AttributeModel& attributeModel,
                                                        const std::string& localId) {
    if (!attributeModel.StaticModel()) return;
    const std::string name = GetBonusName(attributeModel, localId);
    const float current = bonuses.GetBonus(name);
    // The result stops at 0: taking 15 off a bonus of 10 stores 0, not -5. A bonus already at or
    // below 0 is left untouched.
    if (current > 0.0f) bonuses.SetToBonus(name, std::max(current - attributeModel.Value(), 0.0f));
}

} // namespace Tamsel::Brovan::Game::Lawyers
