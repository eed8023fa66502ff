/*
 * Carries one candidate from first offer to hiring: construction rolls a starting salary,
 * MakeOffer asks the hiring rules for a verdict and, if it is yes, has them move the lawyer into
 * the registry.
 */
#include "Game/LawyerDraft/LawyerDraftCandidate.h"

#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/Lawyers/LawyerController.h"

namespace Tamsel::Brovan::Game::Lawyers {

LawyerDraftCandidate::LawyerDraftCandidate(LawyerController& candidate, ILawyerHiringSystem& hiringSystem)
    : candidate(candidate), hiringSystem(hiringSystem) {
    // The rules get a half-built *this, which works because the reference behind Candidate() is
    // already bound and the ideal salary is read through it.
    if (LawyerModel* model = candidate.Lawyer()) model->baseSalary = hiringSystem.GetInitialOfferForCandidate(*this);
}

bool LawyerDraftCandidate::MakeOffer(double offer) {
    // Checked before anything is recorded, so a full registry does not use up the candidate's one
    // offer.
    if (offerReceived || !hiringSystem.CanHire()) return false;
    offerReceivedAmount = offer;
    offerReceived = true;
    hired = hiringSystem.MakeOffer(offer, *this);
    if (!hired) return false;
    hiringSystem.Hire(*this, offer);
    return true;
}

float LawyerDraftCandidate::GetHiringChance(double offer) const { return hiringSystem.GetHiringChance(offer, *this); }

LawyerDraftCandidatePersistentModel LawyerDraftCandidate::GeneratePersistentData() const {
    LawyerDraftCandidatePersistentModel record;
    std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> saved = candidate.GeneratePersistentData();
    // A null or differently typed record fails the cast and leaves record.lawyer at its defaults.
    if (const auto* lawyer = dynamic_cast<const LawyerPersistentModel*>(saved.get())) record.lawyer = *lawyer;
    record.offerReceived = offerReceived;
    record.hired = hired;
    record.offerReceivedAmount = offerReceivedAmount;
    return record;
}

} // namespace Tamsel::Brovan::Game::Lawyers
