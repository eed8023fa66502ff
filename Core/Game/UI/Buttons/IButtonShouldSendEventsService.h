#pragma once

namespace Tamsel::Core::UI {

class ButtonBase;

// Whether a button hands the drags it takes over on to the scroll view it sits in.
class IButtonShouldSendEventsService {
public:
    virtual ~IButtonShouldSendEventsService() = default;
    virtual bool ShouldSendEvents(const ButtonBase& button) const = 0;
};

} // namespace Tamsel::Core::UI
