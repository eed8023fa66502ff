#pragma once

#include "Core/Game/Analytics/InvestigationEvent.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Investigation {

// Tells the investigation menus, the analytics and the main menu of a start or a finish, and saves; a finish
// also refreshes every zone's build indicator and the open menus that wait on requirements, since a zone level
// may have waited for it. The module grants the bonus before the finish is told, so the save holds it. Each
// collaborator is looked up when told (the investigations are made before the game scene binds the root) and
// left out while not bound.
class InvestigationEventsListener : public Brovan::Investigation::IInvestigationEventsListener {
public:
    explicit InvestigationEventsListener(Platform::DI::DiContainer& container) : container(container) {}

    void OnInvestigationStarted(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigationFinished(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigatorsAmountChanged(int amount) override;

    // The investigation event of that state, at the hours since the first session.
    static void SendInvestigationEvent(Platform::DI::DiContainer& container, const std::string& investigationId,
                                       Analytics::eInvestigationState state);

private:
    template <class Call>
    void TellMenus(Call&& call);
    void RefreshMainMenu(bool onlyWhenVisible);
    void Save();

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Investigation
