#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialMainUIService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Trial {

class ITrialHeader;

// The trial's header: shown when the turns start, its dial and verdict bar kept up to date.
class TrialMainUIService : public Brovan::Trial::ITrialMainUIService {
public:
    explicit TrialMainUIService(Platform::DI::DiContainer& container);
    explicit TrialMainUIService(ITrialHeader& header) : header(header) {}

    float SetTurns(std::int32_t turnActual, std::int32_t turnMax) override;
    // The bar goes to 0.5 + 0.5 x the counter; returns the seconds the header takes.
    float SetActualVeredict(float veredictCounter) override;
    void OnTurnsStart() override;

private:
    ITrialHeader& header;
};

} // namespace Tamsel::Brovan::Game::Trial
