#pragma once

#include "Game/LawyerDraft/ILawyerHiringSystem.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}
namespace Tamsel::Brovan::Game::Tutorial {
class IBrovanTutorialsHelper;
}

namespace Tamsel::Brovan::Game::Lawyers {

class LawyersSystem;

// Offers in single precision: the chance is offer / ideal salary, an offer at or above the ideal is always taken,
// one of 0 or less never (while the tutorial lock ALWAYS_HIRE_LAWYER is on, every offer is taken).
class LawyerHiringSystem : public ILawyerHiringSystem {
public:
    struct Collaborators {
        // Null: the container's, found at first use (the registry is made after the draft it holds).
        LawyersSystem* lawyersSystem;
        const Settings::BalanceSettings& balanceSettings;
        const Tutorial::IBrovanTutorialsHelper* tutorialsHelper;
        Platform::Engine::Random& random;
    };

    explicit LawyerHiringSystem(Collaborators collaborators) : c(collaborators) {}
    explicit LawyerHiringSystem(Platform::DI::DiContainer& container);

    bool MakeOffer(double offer, const LawyerDraftCandidate& candidate) override;
    float GetHiringChance(double offer, const LawyerDraftCandidate& candidate) const override;
    bool CanHire() const override;
    void Hire(LawyerDraftCandidate& candidate, double offer) override;
    double GetIdealSalaryForCandidate(const LawyerDraftCandidate& candidate) const override;
    double GetInitialOfferForCandidate(const LawyerDraftCandidate& candidate) override;

private:
    LawyersSystem& Lawyers() const;

    Collaborators c;
    Platform::DI::DiContainer* container = nullptr;
};

} // namespace Tamsel::Brovan::Game::Lawyers
