#pragma once

namespace Tamsel::Brovan::Investigation {
class InvestigationController;
}

namespace Tamsel::Brovan::Game::UI {

// What the investigations menu and the investigation popup share: shown with an animation, and told of the
// investigations' changes (each refreshes itself while visible).
class IInvestigationMenuController {
public:
    virtual ~IInvestigationMenuController() = default;
    virtual bool IsVisible() const = 0;
    // Starts the show animation.
    virtual void Show() = 0;
    virtual bool IsShowAnimationRunning() const = 0;
    virtual void OnInvestigationStarted(Brovan::Investigation::InvestigationController& investigation) = 0;
    virtual void OnInvestigationFinished(Brovan::Investigation::InvestigationController& investigation) = 0;
    virtual void OnInvestigatorsAmountChanged(int amount) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
