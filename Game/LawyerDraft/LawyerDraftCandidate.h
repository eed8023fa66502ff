#pragma once

#include "Game/Save/Records/LawyersSystemPersistentModel.h"

namespace Tamsel::Brovan::Game::Lawyers {

class ILawyerHiringSystem;
class LawyerController;

// A draft candidate and the one offer it may receive. Made with its lawyer's salary set to the first offer.
class LawyerDraftCandidate {
public:
    LawyerDraftCandidate(LawyerController& candidate, ILawyerHiringSystem& hiringSystem);

    LawyerController& Candidate() const { return candidate; }
    bool OfferReceived() const { return offerReceived; }
    bool Hired() const { return hired; }
    double OfferReceivedAmount() const { return offerReceivedAmount; }

    // False, and nothing recorded, after an earlier offer or while the registry is full; true once hired.
    bool MakeOffer(double offer);
    float GetHiringChance(double offer) const;
    LawyerDraftCandidatePersistentModel GeneratePersistentData() const;

private:
    LawyerController& candidate;
    ILawyerHiringSystem& hiringSystem;
    bool offerReceived = false;
    bool hired = false;
    double offerReceivedAmount = 0.0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
