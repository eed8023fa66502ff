#pragma once

#include "BaseGame/Analytics/FunnelSettings.h"
#include "Core/Game/Analytics/IFunnelSystem.h"
#include "Platform/DI/Lifecycle.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Analytics {

// The player's funnel: the user model's `funnel` as an index into the funnel names.
class FunnelSystem final : public IFunnelSystem {
public:
    using Interfaces = Platform::DI::InterfaceList<IFunnelSystem>;

    FunnelSystem(const Core::User::UserModel& user, const FunnelSettings& settings)
        : user(&user), settings(&settings) {}
    explicit FunnelSystem(Platform::DI::DiContainer& container);

    bool HasFunnel() const override;
    std::string FunnelId() const override;

private:
    const Core::User::UserModel* user;
    const FunnelSettings* settings;
};

} // namespace Tamsel::Analytics
