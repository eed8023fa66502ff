#pragma once

#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Currency {

// The lawyer tokens of the profile; the server applies their spending.
class LawyerTokenController : public Tamsel::PremiumCurrency::ProfileResourceController {
public:
    explicit LawyerTokenController(const Core::User::UserModel& profile)
        : ProfileResourceController("teachertoken", profile) {}
    explicit LawyerTokenController(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Currency
