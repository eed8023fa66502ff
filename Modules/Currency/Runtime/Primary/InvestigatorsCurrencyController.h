#pragma once

#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Currency {

// The investigators of the profile; the server applies their spending.
class InvestigatorsCurrencyController : public Tamsel::PremiumCurrency::ProfileResourceController {
public:
    explicit InvestigatorsCurrencyController(const Core::User::UserModel& profile)
        : ProfileResourceController("investigators", profile) {}
    explicit InvestigatorsCurrencyController(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Currency
