#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerGachaPrizeModel.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::LawyerToken {

// What the game does when a lawyer spin or the exchange of a spin lawyer ends.
class ILawyerTokenEventsListener {
public:
    virtual ~ILawyerTokenEventsListener() = default;
    virtual void OnLawyerSpinLaunched(LawyerAttributes::eRarity rarity,
                                      const std::vector<LawyerGachaPrizeModel>& prizes) = 0;
    virtual void OnLawyerSpinError(int errorCode) = 0;
    virtual void OnLawyerExchanged(const std::string& exchangeId) = 0;
    virtual void OnLawyerExchangedFail(const std::string& exchangeId) = 0;
};

} // namespace Tamsel::Brovan::LawyerToken
