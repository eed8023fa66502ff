#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}

namespace Tamsel::Brovan::Game::Investigation {

// Investigations are paid in money, as "Investigation" with their id; a parent is met once its investigation
// is unlocked, and a parent id that names no investigation never is.
class InvestigationRequirementsService : public Brovan::Investigation::IInvestigationRequirementsService {
public:
    InvestigationRequirementsService(Brovan::Currency::ICurrencyService& currency,
                                     const Brovan::Investigation::IInvestigationSystem& investigations)
        : currency(currency), investigations(investigations) {}
    explicit InvestigationRequirementsService(Platform::DI::DiContainer& container);

    bool CanAffordPrice(double amount) const override;
    bool AreParentInvestigationsUnlocked(const std::vector<std::string>& parentIds) const override;
    bool TryPayPrice(double amount, const std::string& id) override;

private:
    Brovan::Currency::ICurrencyService& currency;
    const Brovan::Investigation::IInvestigationSystem& investigations;
};

} // namespace Tamsel::Brovan::Game::Investigation
