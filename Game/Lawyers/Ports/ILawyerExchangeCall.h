#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/Engine/Log.h"

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::Lawyers {

// The server's exchange of a spin lawyer for lawyer tokens ("Teacher/Exchange", with the exchange id and the
// rarity's lower-case name). onOk runs once the server has confirmed; a failure reaches the player through the
// lawyer-token listener, and the caller hears nothing of it.
class ILawyerExchangeCall {
public:
    virtual ~ILawyerExchangeCall() = default;
    virtual void Exchange(const std::string& exchangeId, Brovan::LawyerAttributes::eRarity rarity,
                          std::function<void()> onOk) = 0;
};

// Until the spins are built: no exchange is confirmed, so a spin lawyer stays hired.
class NoLawyerExchangeCall : public ILawyerExchangeCall {
public:
    void Exchange(const std::string& exchangeId, Brovan::LawyerAttributes::eRarity, std::function<void()>) override {
        Platform::Engine::Log::Warning("#Lawyers# no exchange call for " + exchangeId + ": the lawyer stays");
    }
};

} // namespace Tamsel::Brovan::Game::Lawyers
