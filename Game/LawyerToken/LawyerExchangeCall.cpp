/*
 * Sends the server call that exchanges a spin lawyer. A new call object is made for each exchange,
 * filled with the id and the rarity, and then sent; the answer arrives through a callback tied to
 * this object's life.
 */
#include "Game/LawyerToken/LawyerExchangeCall.h"

#include "Core/Game/Server/CallFactory.h"
#include "Modules/LawyerToken/Runtime/Primary/CallLawyerExchange.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::LawyerToken {

LawyerExchangeCall::LawyerExchangeCall(Platform::DI::DiContainer& container)
    : LawyerExchangeCall(container.Resolve<Core::CallFactory>()) {}

void LawyerExchangeCall::Exchange(const std::string& exchangeId, Brovan::LawyerAttributes::eRarity rarity,
                                  std::function<void()> onOk) {
    std::shared_ptr<Brovan::LawyerToken::CallLawyerExchange> call =
        callFactory.Create<Brovan::LawyerToken::CallLawyerExchange>();
    // Without a call nothing is sent and onOk does not run.
    if (!call) {
        Platform::Engine::Log::Error("#Gacha# no exchange call: the lawyer " + exchangeId + " stays");
        return;
    }
    call->SetId(exchangeId);
    call->SetRarity(rarity);
    // The action keeps its own copy of onOk, as the parameter ends with this method. An empty onOk
    // is skipped, since invoking it would throw.
    auto exchanged = [onOk](Core::CallBase&) {
        if (onOk) onOk();
    };
    call->Call(life.Guard(std::move(exchanged)), nullptr);
}

} // namespace Tamsel::Brovan::Game::LawyerToken
