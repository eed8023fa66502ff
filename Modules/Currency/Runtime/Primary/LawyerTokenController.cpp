/*
 * Takes the user model from the container and delegates to the constructor that names the profile
 * resource.
 */
#include "Modules/Currency/Runtime/Primary/LawyerTokenController.h"

#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Currency {

LawyerTokenController::LawyerTokenController(Platform::DI::DiContainer& container)
    : LawyerTokenController(container.Resolve<Core::User::UserModel>()) {}

} // namespace Tamsel::Brovan::Currency
