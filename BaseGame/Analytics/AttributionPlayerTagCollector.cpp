/*
 * Answers the first player tag from the user model; Inject replaces the constructor's model with
 * the container's, and a null model gives "default".
 */
#include "BaseGame/Analytics/AttributionPlayerTagCollector.h"

#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Analytics {

void AttributionPlayerTagCollector::Inject(Platform::DI::DiContainer& container) {
    user = container.TryResolve<Core::User::UserModel>();
}

std::string AttributionPlayerTagCollector::GetPlayerTag1() const { return user ? user->player_tag_1() : "default"; }

} // namespace Tamsel::Analytics
