#pragma once

#include "Game/Lawyers/ILawyersSystemEventsListener.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Analytics {
class IAnalyticsProvider;
}
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}

namespace Tamsel::Brovan::Game::Lawyers {

class ILawyersMenus;

// Hires are counted by the lawyer's people type and told to the gameplay events and analytics; fires refresh the
// menus, and a spin lawyer's fire (its tokens granted) the header too, its analytics once the loading popup has
// gone.
class LawyersSystemEventsListener : public ILawyersSystemEventsListener {
public:
    struct Collaborators {
        Statistics::BrovanStatisticsService* statistics;
        Brovan::Events::IGameplayEventsListener* gameplayEvents;
        Tamsel::Analytics::IAnalyticsProvider* analytics;
        ILawyersMenus& menus;
    };

    explicit LawyersSystemEventsListener(Collaborators collaborators) : c(collaborators) {}
    explicit LawyersSystemEventsListener(Platform::DI::DiContainer& container);

    void OnLawyerHired(LawyerController& lawyer) override;
    void OnGachaLawyerHired(LawyerController& lawyer, Brovan::LawyerAttributes::eRarity gachaRarity) override;
    void OnLawyerFired(LawyerController& lawyer) override;
    void OnLawyerDraftOffer(LawyerController& lawyer) override;
    void OnLawyerDraftRejected(LawyerController& lawyer) override;

private:
    void CountHire(const LawyerController& lawyer);

    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Lawyers
