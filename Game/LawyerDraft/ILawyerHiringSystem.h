#pragma once

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerDraftCandidate;

// The rules of a salary offer to a draft candidate.
class ILawyerHiringSystem {
public:
    virtual ~ILawyerHiringSystem() = default;
    // Whether the candidate takes the offer.
    virtual bool MakeOffer(double offer, const LawyerDraftCandidate& candidate) = 0;
    // The offer over the candidate's ideal salary.
    virtual float GetHiringChance(double offer, const LawyerDraftCandidate& candidate) const = 0;
    // Whether the registry has room for one more lawyer.
    virtual bool CanHire() const = 0;
    // The candidate joins the registry at that salary (refused when full).
    virtual void Hire(LawyerDraftCandidate& candidate, double offer) = 0;
    virtual double GetIdealSalaryForCandidate(const LawyerDraftCandidate& candidate) const = 0;
    // Where the draft menu starts the offer.
    virtual double GetInitialOfferForCandidate(const LawyerDraftCandidate& candidate) = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
