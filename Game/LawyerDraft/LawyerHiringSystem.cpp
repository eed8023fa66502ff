/*
 * Decides offers and carries out hirings against the lawyers' registry. The ideal salary comes
 * from the registry and feeds both the chance of acceptance and the random first offer. MakeOffer
 * only gives a verdict; Hire, called separately by the candidate, writes the salary and adds the
 * lawyer.
 */
#include "Game/LawyerDraft/LawyerHiringSystem.h"

#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Modules/LawyerAttributes/Runtime/Primary/GameRandom.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <cmath>

namespace Tamsel::Brovan::Game::Lawyers {

LawyerHiringSystem::LawyerHiringSystem(Platform::DI::DiContainer& container)
    : LawyerHiringSystem(Collaborators{nullptr, container.Resolve<Settings::BalanceSettings>(),
                                       container.TryResolve<Tutorial::IBrovanTutorialsHelper>(),
                                       Brovan::LawyerAttributes::GameRandom(container)}) {
    // Kept for Lawyers(), which needs it because the registry pointer above is null.
    this->container = &container;
}

LawyersSystem& LawyerHiringSystem::Lawyers() const {
    return c.lawyersSystem ? *c.lawyersSystem : container->Resolve<LawyersSystem>();
}

bool LawyerHiringSystem::MakeOffer(double offer, const LawyerDraftCandidate& candidate) {
    if (c.tutorialsHelper && c.tutorialsHelper->IsLockedByTutorial(Tutorial::eTutorialLock::ALWAYS_HIRE_LAWYER))
        return true;
    const float chance = GetHiringChance(offer, candidate);
    // NaN fails this test too.
    if (!(chance > 0.0f)) return false;
    // An offer of 500 against an ideal of 1000 passes for draws up to 0.5; a chance of 1 or more
    // passes for each draw.
    return c.random.Range(0.0f, 1.0f) <= chance;
}

float LawyerHiringSystem::GetHiringChance(double offer, const LawyerDraftCandidate& candidate) const {
    return static_cast<float>(offer) / static_cast<float>(GetIdealSalaryForCandidate(candidate));
}

bool LawyerHiringSystem::CanHire() const { return Lawyers().CanHireMoreLawyers(); }

void LawyerHiringSystem::Hire(LawyerDraftCandidate& candidate, double offer) {
    LawyerController& lawyer = candidate.Candidate();
    // The agreed salary is written before the registry receives the lawyer, so it never sees the
    // starting offer.
    if (LawyerModel* model = lawyer.Lawyer()) model->baseSalary = offer;
    Lawyers().AddLawyer(lawyer);
}

double LawyerHiringSystem::GetIdealSalaryForCandidate(const LawyerDraftCandidate& candidate) const {
    return Lawyers().GetLawyerIdealSalary(candidate.Candidate());
}

double LawyerHiringSystem::GetInitialOfferForCandidate(const LawyerDraftCandidate& candidate) {
    const float share =
        c.random.Range(c.balanceSettings.minInitialOfferPercentage, c.balanceSettings.maxInitialOfferPercentage);
    // Rounded up to a whole amount: a share of 0.83 of an ideal 10 is 8.3, so the offer is 9.
    return std::ceil(share * static_cast<float>(GetIdealSalaryForCandidate(candidate)));
}

} // namespace Tamsel::Brovan::Game::Lawyers
