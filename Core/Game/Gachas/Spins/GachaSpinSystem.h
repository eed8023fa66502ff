#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Core::User {
class UserModel;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameStaticModel;
struct GachaSpinStaticModel;
} // namespace Tamsel::Core::Game::Base::Model
namespace Tamsel::Core::Game::Utils {
class ITimeProvider;
}

namespace Tamsel::Core::Gachas {

// The spins of the "spins" sheet, launched through the server, which charges the price and draws the prizes. A
// launch that fails its checks is refused here and never sent. It keeps no state.
class GachaSpinSystem {
public:
    using OnSpinSuccess = std::function<void(const std::vector<GachaPrizesModel>& prizes, const std::string& spinId)>;
    using OnSpinError = std::function<void(int errorCode)>;

    GachaSpinSystem(const Game::Base::Model::IGameStaticModel& staticModel,
                    const Game::Utils::ITimeProvider& serverTime, const User::UserModel& userModel,
                    CallFactory& callFactory)
        : staticModel(staticModel), serverTime(serverTime), userModel(userModel), callFactory(callFactory) {}
    explicit GachaSpinSystem(Platform::DI::DiContainer& container);
    virtual ~GachaSpinSystem() = default;

    // Checks the spin, then sends "/Spin/Launch": success with the reply's prizes, failure with ResultCallError.
    // Either callback may be empty.
    void LaunchSpin(const std::string& spinId, OnSpinSuccess spinSuccessCallback, OnSpinError spinErrorCallback);

    // The amount of a currency the price may be paid in: here the profile's resource of that name.
    virtual double GetResourceAmount(const std::string& currencyId) const;

protected:
    // 0 when the spin may be launched now; otherwise SpinNotActive, SpinInvalidDate (from start_date included to
    // end_date excluded) or, when testPrice, SpinNotEnoughResources, the first that fails in that order.
    int CheckSpin(const Game::Base::Model::GachaSpinStaticModel& spin, bool testPrice) const;

    const Game::Base::Model::IGameStaticModel& staticModel;
    const Game::Utils::ITimeProvider& serverTime;
    const User::UserModel& userModel;
    CallFactory& callFactory;
};

} // namespace Tamsel::Core::Gachas
