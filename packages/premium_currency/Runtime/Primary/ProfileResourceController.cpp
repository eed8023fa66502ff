/*
 * Looks the amount up in the profile at each call, so no cached balance can go stale.
 */
#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"

#include "Core/Game/User/UserModel.h"

namespace Tamsel::PremiumCurrency {

int ProfileResourceController::GetPremiumAmount() const {
    const auto& resources = profile.resources();
    auto it = resources.find(currencyType);
    return it == resources.end() ? 0 : it->second.Value();
}

} // namespace Tamsel::PremiumCurrency
