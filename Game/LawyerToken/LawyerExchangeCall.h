#pragma once

#include "Game/Lawyers/Ports/ILawyerExchangeCall.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/Common/LivenessToken.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class CallFactory;
}

namespace Tamsel::Brovan::Game::LawyerToken {

// How the lawyers' registry fires a spin lawyer: "Teacher/Exchange" with the exchange id and the rarity, sent
// with an OK action only. onOk runs once the server has confirmed; a failure reaches the player through the
// lawyer-token listener, and the caller hears nothing of it.
class LawyerExchangeCall : public Lawyers::ILawyerExchangeCall {
public:
    explicit LawyerExchangeCall(Core::CallFactory& callFactory) : callFactory(callFactory) {}
    explicit LawyerExchangeCall(Platform::DI::DiContainer& container);

    void Exchange(const std::string& exchangeId, Brovan::LawyerAttributes::eRarity rarity,
                  std::function<void()> onOk) override;

private:
    Core::CallFactory& callFactory;
    // A confirmation that comes after the caller has gone is dropped.
    Platform::LivenessToken life;
};

} // namespace Tamsel::Brovan::Game::LawyerToken
