#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

// A step of a tutorial: categories "Tutorial", the tutorial's id and "STEP", named by the step's number.
class TutorialStepEvent final : public DesignEvent {
public:
    TutorialStepEvent(const std::string& tutorialId, int step)
        : DesignEvent(std::to_string(step), {}, {"Tutorial", tutorialId, "STEP"}) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<TutorialStepEvent>(*this); }
};

} // namespace Tamsel::Analytics
