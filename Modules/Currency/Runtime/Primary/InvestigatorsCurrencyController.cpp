/*
 * Resolves the user model from the container and passes it to the profile constructor, so both
 * ways of construction end alike.
 */
#include "Modules/Currency/Runtime/Primary/InvestigatorsCurrencyController.h"

#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Currency {

InvestigatorsCurrencyController::InvestigatorsCurrencyController(Platform::DI::DiContainer& container)
    : InvestigatorsCurrencyController(container.Resolve<Core::User::UserModel>()) {}

} // namespace Tamsel::Brovan::Currency
