/*
 * Runs lawyer spins from the local checks to the server call and its reply. Both launch methods
 * end in Launch, which looks the row up, applies the framework's checks, creates the call and
 * guards its two reply handlers with the liveness token. The free route first asks
 * RemainingTimeToFreeLaunch, which compares the user model's free times with server time. On
 * success the listener runs before the caller's callback and the remote save comes last; on
 * failure no save is forced.
 */
#include "Game/Gacha/BrovanGachaSpinSystem.h"

#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Utils/ITimeProvider.h"
#include "Game/Gacha/CallLaunchLawyerSpin.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/LawyerToken/Runtime/Secondary/ILawyerTokenEventsListener.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Gacha {

using tamsel::ErrorCodes;

namespace {
constexpr const char* GEMS = "gems";
constexpr const char* LAWYER_TOKENS = "teachertoken";
} // namespace

// The base and brovanUserModel get the same user model, and freeSpins is read through the latter.
// Collaborators holds references, so the objects it names must outlive the system.
BrovanGachaSpinSystem::BrovanGachaSpinSystem(Collaborators c)
    : GachaSpinSystem(c.staticModel, c.serverTime, c.userModel, c.callFactory), brovanUserModel(c.userModel),
      currencies(c.currencies), listener(c.listener), saveService(c.saveService) {}

BrovanGachaSpinSystem::BrovanGachaSpinSystem(Platform::DI::DiContainer& container)
    : BrovanGachaSpinSystem(Collaborators{
          container.Resolve<Core::Game::Base::Model::IGameStaticModel>(),
          container.Resolve<Core::Game::Utils::ITimeProvider>(), container.Resolve<User::BrovanUserModel>(),
          container.Resolve<Currency::ICurrencyService>(), container.Resolve<Core::CallFactory>(),
          container.Resolve<Brovan::LawyerToken::ILawyerTokenEventsListener>(),
          container.Resolve<Save::ISaveService>()}) {}

// A missing row and a row of another type both give null, which the callers treat as an unknown
// spin.
std::shared_ptr<BrovanGachaSpinStaticModel> BrovanGachaSpinSystem::GetSpin(const std::string& spinId) const {
    return std::dynamic_pointer_cast<BrovanGachaSpinStaticModel>(staticModel.GetGachaSpin(spinId));
}

bool BrovanGachaSpinSystem::CanBeLaunchedForFree(const std::string& spinId) const {
    std::shared_ptr<BrovanGachaSpinStaticModel> spin = GetSpin(spinId);
    return spin && spin->freeLaunch;
}

std::int32_t BrovanGachaSpinSystem::RemainingTimeToFreeLaunch(const std::string& spinId) const {
    if (!CanBeLaunchedForFree(spinId)) return NEVER;
    auto entry = brovanUserModel.freeSpins.find(spinId);
    if (entry == brovanUserModel.freeSpins.end()) return 0;
    // The cast makes the subtraction 64-bit, so times far apart cannot overflow 32 bits. A free
    // time of NOW + 300 read at NOW + 120 leaves 180; a time already past gives a negative value,
    // which clamps to 0.
    const std::int64_t left = static_cast<std::int64_t>(entry->second) - serverTime.Time();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, NEVER));
}

void BrovanGachaSpinSystem::LaunchLawyerSpin(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback,
                                             OnSpinError spinErrorCallback, bool handleResponse) {
    Launch<CallLaunchLawyerSpin>(spinId, std::move(spinSuccessCallback), std::move(spinErrorCallback), handleResponse);
}

void BrovanGachaSpinSystem::LaunchLawyerFreeSpin(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback,
                                                 OnSpinError spinErrorCallback, bool handleResponse) {
    // NEVER is not 0 either, so unknown spins and rows without a free launch also stop here,
    // before any call is made.
    if (RemainingTimeToFreeLaunch(spinId) != 0) {
        if (spinErrorCallback) spinErrorCallback(ErrorCodes::SpinNotFound);
        return;
    }
    Launch<CallLaunchLawyerSpinForFree>(spinId, std::move(spinSuccessCallback), std::move(spinErrorCallback),
                                        handleResponse);
}

double BrovanGachaSpinSystem::GetResourceAmount(const std::string& currencyId) const {
    Tamsel::Currency::Primary::IPremiumCurrencyController* premium =
        currencyId == GEMS ? currencies.GemsController()
                           : (currencyId == LAWYER_TOKENS ? currencies.LawyerTokenController() : nullptr);
    if (premium) return premium->GetPremiumAmount();
    // A premium id whose controller is null counts as 0 here and is not looked up as a soft
    // currency.
    if (currencyId == GEMS || currencyId == LAWYER_TOKENS) return 0.0;
    Tamsel::Currency::ICurrencyController* soft = currencies.GetCurrencyController(currencyId);
    return soft ? soft->GetAmount() : 0.0;
}

template <class TCall>
void BrovanGachaSpinSystem::Launch(const std::string& spinId, OnLawyerSpinSuccess spinSuccessCallback,
                                   OnSpinError spinErrorCallback, bool handleResponse) {
    std::shared_ptr<BrovanGachaSpinStaticModel> spin = GetSpin(spinId);
    // A row with a free launch is charged, or refused, by the server on both routes.
    const int refusal = spin ? CheckSpin(*spin, !spin->freeLaunch) : ErrorCodes::SpinNotFound;
    // A refusal by the checks reaches only the error callback; the listener is not told, even with
    // handleResponse.
    if (refusal != 0) {
        if (spinErrorCallback) spinErrorCallback(refusal);
        return;
    }
    std::shared_ptr<TCall> call = callFactory.Create<TCall>();
    if (!call) {
        if (handleResponse) listener.OnLawyerSpinError(ErrorCodes::ResultCallError);
        if (spinErrorCallback) spinErrorCallback(ErrorCodes::ResultCallError);
        return;
    }
    call->SetSpin(spinId);
    const Brovan::LawyerAttributes::eRarity rarity = spin->rarity;
    auto launched = [this, rarity, spinId, spinSuccessCallback, handleResponse](Core::CallBase& done) {
        const std::vector<Brovan::LawyerToken::LawyerGachaPrizeModel> prizes = static_cast<TCall&>(done).prizes;
        // The listener goes first so that the hired lawyers exist when the callback looks for them
        // by exchange id; the save comes last so that it follows both.
        if (handleResponse) listener.OnLawyerSpinLaunched(rarity, prizes);
        if (spinSuccessCallback) spinSuccessCallback(prizes, spinId);
        saveService.ForceSaveInRemote(nullptr);
    };
    auto failed = [this, spinErrorCallback, handleResponse](Core::CallBase&) {
        // Whatever made the call fail, both receivers get ResultCallError; the call's own error
        // code is not passed on.
        if (handleResponse) listener.OnLawyerSpinError(ErrorCodes::ResultCallError);
        if (spinErrorCallback) spinErrorCallback(ErrorCodes::ResultCallError);
    };
    call->Call(life.Guard(std::move(launched)), life.Guard(std::move(failed)));
}

} // namespace Tamsel::Brovan::Game::Gacha
