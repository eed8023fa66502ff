#pragma once

#include "Core/Game/Gachas/Spins/GachaSpinSystem.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"
#include "Platform/Common/LivenessToken.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::User {
class BrovanUserModel;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}
namespace Tamsel::Brovan::LawyerToken {
class ILawyerTokenEventsListener;
}
namespace Tamsel::Save {
class ISaveService;
}

namespace Tamsel::Brovan::Game {
struct BrovanGachaSpinStaticModel;
}

namespace Tamsel::Brovan::Game::Gacha {

// The game's lawyer spins: the framework's checks on the game's spin rows, the free launch timer, and the two
// launches, whose prizes the lawyer-token listener turns into hired lawyers before a forced remote save. Prices,
// free times and exchange ids live on the server; it keeps no state of its own.
class BrovanGachaSpinSystem : public Core::Gachas::GachaSpinSystem {
public:
    using OnLawyerSpinSuccess = std::function<void(
        const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel>& prizes, const std::string& spinId)>;

    // What a row that cannot be launched for free waits.
    static constexpr std::int32_t NEVER = std::numeric_limits<std::int32_t>::max();

    struct Collaborators {
        const Core::Game::Base::Model::IGameStaticModel& staticModel;
        const Core::Game::Utils::ITimeProvider& serverTime;
        const User::BrovanUserModel& userModel;
        Currency::ICurrencyService& currencies;
        Core::CallFactory& callFactory;
        Brovan::LawyerToken::ILawyerTokenEventsListener& listener;
        Save::ISaveService& saveService;
    };

    explicit BrovanGachaSpinSystem(Collaborators collaborators);
    explicit BrovanGachaSpinSystem(Platform::DI::DiContainer& container);

    // The row is the game's and has a free launch.
    bool CanBeLaunchedForFree(const std::string& spinId) const;
    // NEVER without a free launch; else the seconds until the profile's free time for the spin (0 when it has come
    // or the profile names none).
    std::int32_t RemainingTimeToFreeLaunch(const std::string& spinId) const;

    // Checked, then sent; the error callback gets the refusal (SpinNotFound, SpinNotActive, SpinInvalidDate,
    // SpinNotEnoughResources) or, after a failed call, ResultCallError. With handleResponse the lawyer-token
    // listener hears of the outcome first. Either callback may be empty.
    void LaunchLawyerSpin(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback,
                          OnSpinError spinErrorCallback, bool handleResponse);
    // The same with the free call, only once the free time has come: otherwise SpinNotFound at once.
    void LaunchLawyerFreeSpin(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback,
                              OnSpinError spinErrorCallback, bool handleResponse);

    // "gems" and "teachertoken" from their premium controllers, any other id from its soft currency (0 without one).
    double GetResourceAmount(const std::string& currencyId) const override;

private:
    template <class TCall>
    void Launch(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback, OnSpinError spinErrorCallback,
                bool handleResponse);
    std::shared_ptr<BrovanGachaSpinStaticModel> GetSpin(const std::string& spinId) const;

    const User::BrovanUserModel& brovanUserModel;
    Currency::ICurrencyService& currencies;
    Brovan::LawyerToken::ILawyerTokenEventsListener& listener;
    Save::ISaveService& saveService;
    // A reply that comes after the system has gone finds this expired and is dropped.
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::Gacha
