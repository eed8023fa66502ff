/*
 * Turns the user model's funnel number into a funnel name, range-checked against the settings on
 * each call.
 */
#include "BaseGame/Analytics/FunnelSystem.h"

#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Analytics {

FunnelSystem::FunnelSystem(Platform::DI::DiContainer& container)
    : FunnelSystem(container.Resolve<Core::User::UserModel>(), container.Resolve<FunnelSettings>()) {}

bool FunnelSystem::HasFunnel() const {
    // The sign is tested before the cast, which would make -1 a huge number. With three names, 0
    // to 2 pass.
    return user->funnel >= 0 && static_cast<std::size_t>(user->funnel) < settings->funnelNames.size();
}

std::string FunnelSystem::FunnelId() const { return HasFunnel() ? settings->funnelNames[user->funnel] : std::string(); }

} // namespace Tamsel::Analytics
