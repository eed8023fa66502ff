#pragma once

#include "BaseGame/Analytics/IAttributionPlayerTagCollector.h"
#include "Platform/DI/Lifecycle.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Analytics {

// Tag 1 is the player's A/B test and variant ("default" without one); the other tags are empty.
class AttributionPlayerTagCollector final : public IAttributionPlayerTagCollector {
public:
    using Interfaces = Platform::DI::InterfaceList<IAttributionPlayerTagCollector>;

    explicit AttributionPlayerTagCollector(const Core::User::UserModel* user = nullptr) : user(user) {}
    // The user model is resolved in Inject: it may be bound after the analytics.
    void Inject(Platform::DI::DiContainer& container);

    std::string GetPlayerTag1() const override;
    std::string GetPlayerTag2() const override { return {}; }
    std::string GetPlayerTag3() const override { return {}; }
    std::string GetPlayerTag4() const override { return {}; }

private:
    const Core::User::UserModel* user;
};

} // namespace Tamsel::Analytics
