#pragma once

#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;

// What happens to the firm's lawyers, for statistics, gameplay events, analytics and menus.
class ILawyersSystemEventsListener {
public:
    virtual ~ILawyersSystemEventsListener() = default;
    virtual void OnLawyerHired(LawyerController& lawyer) = 0;
    virtual void OnGachaLawyerHired(LawyerController& lawyer, Brovan::LawyerAttributes::eRarity gachaRarity) = 0;
    // The lawyer has left the registry; its character is still there.
    virtual void OnLawyerFired(LawyerController& lawyer) = 0;
    // Around an offer of the draft menu.
    virtual void OnLawyerDraftOffer(LawyerController& lawyer) = 0;
    virtual void OnLawyerDraftRejected(LawyerController& lawyer) = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
