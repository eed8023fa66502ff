/*
 * Launches a spin in two stages: the local checks, then a server call whose reply goes to one of
 * the two callbacks. LaunchSpin looks the spin up, has CheckSpin test its state, dates and price,
 * and sends only when that gives 0. Nothing is deducted here; the player's resources are only
 * read.
 */
#include "Core/Game/Gachas/Spins/GachaSpinSystem.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallSpinLaunch.h"
#include "Core/Game/User/UserModel.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <chrono>

namespace Tamsel::Core::Gachas {

using tamsel::ErrorCodes;

GachaSpinSystem::GachaSpinSystem(Platform::DI::DiContainer& container)
    : GachaSpinSystem(container.Resolve<Game::Base::Model::IGameStaticModel>(),
                      container.Resolve<Game::Utils::ITimeProvider>(), container.Resolve<User::UserModel>(),
                      container.Resolve<CallFactory>()) {}

void GachaSpinSystem::LaunchSpin(const std::string& spinId, OnSpinSuccess spinSuccessCallback,
                                 OnSpinError spinErrorCallback) {
    std::shared_ptr<Game::Base::Model::GachaSpinStaticModel> spin = staticModel.GetGachaSpin(spinId);
    const int refusal = spin ? CheckSpin(*spin, true) : ErrorCodes::SpinNotFound;
    std::shared_ptr<CallSpinLaunch> call = refusal == 0 ? callFactory.Create<CallSpinLaunch>() : nullptr;
    // A null call means either a refusal or a factory that made none; `refusal` still being 0
    // marks the second case, which is reported as ResultCallError.
    if (!call) {
        if (spinErrorCallback) spinErrorCallback(refusal == 0 ? ErrorCodes::ResultCallError : refusal);
        return;
    }
    call->SetSpin(spinId);
    call->Call(
        [spinSuccessCallback, spinId](CallBase& done) {
            if (spinSuccessCallback) spinSuccessCallback(static_cast<CallSpinLaunch&>(done).prizes, spinId);
        },
        [spinErrorCallback](CallBase&) {
            if (spinErrorCallback) spinErrorCallback(ErrorCodes::ResultCallError);
        });
}

double GachaSpinSystem::GetResourceAmount(const std::string& currencyId) const {
    // A currency missing from the profile counts as 0, so only a price of 0 or less passes the
    // check.
    auto found = userModel.resources().find(currencyId);
    return found == userModel.resources().end() ? 0.0 : static_cast<double>(found->second.Value());
}

int GachaSpinSystem::CheckSpin(const Game::Base::Model::GachaSpinStaticModel& spin, bool testPrice) const {
    if (!spin.active) return ErrorCodes::SpinNotActive;
    const std::chrono::sys_seconds now{std::chrono::seconds(serverTime.Time())};
    // The end is excluded: a spin dated from second 100 to second 200 is open at 199 and refused
    // at 200.
    if (now < spin.start_date || now >= spin.end_date) return ErrorCodes::SpinInvalidDate;
    if (testPrice && GetResourceAmount(spin.resource) < spin.amount) return ErrorCodes::SpinNotEnoughResources;
    return 0;
}

} // namespace Tamsel::Core::Gachas
