#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Investigation {

// Stand-in until the investigation menus and analytics: a start saves the game; a finish refreshes every
// zone's build indicator, since a zone level may have waited for it, and saves. The zones and the saver are
// looked up when told (the investigations are made before the game scene binds the root).
class DefaultInvestigationEventsListener : public Brovan::Investigation::IInvestigationEventsListener {
public:
    explicit DefaultInvestigationEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnInvestigationStarted(Brovan::Investigation::InvestigationController&) override { Save(); }
    void OnInvestigationFinished(Brovan::Investigation::InvestigationController&) override;
    void OnInvestigatorsAmountChanged(int) override {}

private:
    void Save();

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Investigation
