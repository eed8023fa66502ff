/*
 * Wraps the dynamic model in a read-only query about claimed special-case prizes.
 */
#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game {
class BrovanGameDynamicModel;
}

namespace Tamsel::Brovan::Game::SpecialCases {

// The special-case prizes the server records as claimed.
class SpecialCasePrizesService {
public:
    explicit SpecialCasePrizesService(const BrovanGameDynamicModel& dynamicModel) : dynamicModel(dynamicModel) {}
    explicit SpecialCasePrizesService(Platform::DI::DiContainer& container);

    bool IsPrizeClaimed(const std::string& specialCaseId, int prizeIndex) const;

private:
    // A reference, not a copy: the model must outlive this service, and the const keeps the
    // service from changing the claims.
    const BrovanGameDynamicModel& dynamicModel;
};

} // namespace Tamsel::Brovan::Game::SpecialCases
