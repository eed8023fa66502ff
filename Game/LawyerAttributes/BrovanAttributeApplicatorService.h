#pragma once

#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeApplicatorService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Bonuses {
class BonusesSystem;
}

namespace Tamsel::Brovan::Game::Lawyers {

// An attribute adds its value to its bonus: the office's own for a LOCAL row, the firm's for a GLOBAL one. Taking
// it off never drives the bonus below 0.
class BrovanAttributeApplicatorService : public Brovan::LawyerAttributes::IAttributeApplicatorService {
public:
    explicit BrovanAttributeApplicatorService(Brovan::Bonuses::BonusesSystem& bonuses) : bonuses(bonuses) {}
    explicit BrovanAttributeApplicatorService(Platform::DI::DiContainer& container);

    void ApplyAttribute(const Brovan::LawyerAttributes::AttributeModel& attributeModel,
                        const std::string& localId) override;
    void DeapplyAttribute(const Brovan::LawyerAttributes::AttributeModel& attributeModel,
                          const std::string& localId) override;

    static std::string GetBonusName(const Brovan::LawyerAttributes::AttributeModel& attributeModel,
                                    const std::string& localId);

private:
    Brovan::Bonuses::BonusesSystem& bonuses;
};

} // namespace Tamsel::Brovan::Game::Lawyers
