#pragma once

#include <string>

namespace Tamsel::Brovan::Game::UI {

// What the finish-wait popup is about and what its buttons do: a build the builders are busy with, an
// investigation under way.
class IFinishWaitPopupDataService {
public:
    virtual ~IFinishWaitPopupDataService() = default;
    // Picks the waiting element, once per display.
    virtual void SetUp() = 0;
    // Whether SetUp found one: the popup is not shown over nothing.
    virtual bool HasWaitingElement() { return true; }
    virtual std::string GetPopupTitle() = 0;
    virtual std::string GetPopupDescription() = 0;
    virtual std::string GetElementName() = 0;
    // Gems to finish now.
    virtual int GetInstantFinishPrice() = 0;
    // Seconds still to wait, and the wait's progress from 0 to 1.
    virtual float GetWaitTimeLeft() = 0;
    virtual float GetWaitProgress() = 0;
    virtual bool IsPurchaseBuildersButtonVisible() = 0;
    // Each frame once the wait is over.
    virtual void OnWaitTimeFinished() = 0;
    // Finish now: the popup has checked the gems.
    virtual void OnFinishButtonClicked() = 0;
    virtual void OnGoToBuildersShopButtonClicked() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
