/*
 * Callback interfaces through which a popup's buttons reach the controller that implements them,
 * so that a popup needs to know only the interface.
 */
#pragma once

namespace Tamsel::Brovan::Game::UI {

// What the popups' buttons tell their controllers.
class INewVersionBrovan2PopupEventListener {
public:
    virtual ~INewVersionBrovan2PopupEventListener() = default;
    virtual void OnContinueButtonClicked() = 0;
};

// Adds no callback of its own: the loading popup has nothing to report.
class ILoadingPopupEventsListener {
public:
    virtual ~ILoadingPopupEventsListener() = default;
};

class IGenericPopupEventsListener {
public:
    virtual ~IGenericPopupEventsListener() = default;
    virtual void OnConfirmButtonClicked() = 0;
};

class IBinaryChoicePopupEventsListener {
public:
    virtual ~IBinaryChoicePopupEventsListener() = default;
    virtual void OnConfirmButtonClicked() = 0;
    virtual void OnRejectButtonClicked() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
