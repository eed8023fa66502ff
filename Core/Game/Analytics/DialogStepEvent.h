#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A step of a dialog script: categories "Dialog", the dialog's id and "STEP", named by the step's number.
class DialogStepEvent final : public DesignEvent {
public:
    DialogStepEvent(const std::string& dialogId, int step)
        : DesignEvent(std::to_string(step), {}, {"Dialog", dialogId, "STEP"}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<DialogStepEvent>(*this); }
};

} // namespace Tamsel::Analytics
