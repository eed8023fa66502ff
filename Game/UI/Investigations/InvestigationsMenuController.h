/*
 * Declares a controller with two sides: calls that show, select and query the menu, and callbacks
 * that receive research events and taps. Both sides work on the menu held by the base class, and
 * every query tolerates a null one. The container and the sound service are raw pointers, null
 * until Inject fills them.
 */
#pragma once

#include "Game/UI/IInvestigationsMenuController.h"
#include "Game/UI/Investigations/InvestigationsMenu.h"
#include "Game/UI/MenuController.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Core::Audio {
class ISoundService;
}

namespace Tamsel::Brovan::Game::UI {

class IInvestigationPopupController;

// Opens the research tree on a type and keeps it following the research while it shows; a square's tap opens
// that investigation's card.
class InvestigationsMenuController : public MenuController<InvestigationsMenu>,
                                     public IInvestigationsMenuController,
                                     public IInvestigationsMenuEventsListener {
public:
    static constexpr const char* UNLOCK_SOUND = "ui_investigation_unlock";

    void Inject(Platform::DI::DiContainer& container) override;

    // The type's tab at once, then the show.
    void Show(Brovan::Investigation::eInvestigationType type);

    bool IsVisible() const override { return menu && menu->IsVisible(); }
    void Show() override;
    // A default-constructed sequence sits here until the first Show, so validity is asked before
    // activity.
    bool IsShowAnimationRunning() const override { return showing.IsValid() && showing.IsActive(); }
    void SelectInstantly(Brovan::Investigation::eInvestigationType type) override;
    // Null when there is no menu, so callers must check the result.
    const IBrovanMenu* StackedMenu() const override { return menu; }
    void OnInvestigationStarted(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigationFinished(Brovan::Investigation::InvestigationController& investigation) override;
    void OnInvestigatorsAmountChanged(int amount) override;
    void OnInvestigationWidgetClicked(Brovan::Investigation::InvestigationController& investigation) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    // Shared by the start and investigator-count events; while the menu is hidden it does nothing.
    void RefreshWhileVisible();

    // Kept so that a tap can resolve the popup controller later than Inject.
    Platform::DI::DiContainer* container = nullptr;
    Core::Audio::ISoundService* soundService = nullptr;
    Platform::Tween::Sequence showing;
};

} // namespace Tamsel::Brovan::Game::UI
