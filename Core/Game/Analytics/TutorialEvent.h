#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eTutorialState { START = 0, FINISH = 1 };

const char* ToString(eTutorialState state);

// A tutorial started or finished: categories "Tutorial" and the tutorial's id, named by the state.
class TutorialEvent final : public DesignEvent {
public:
    TutorialEvent(eTutorialState state, const std::string& tutorialId)
        : DesignEvent(ToString(state), {}, {"Tutorial", tutorialId}), State(state) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<TutorialEvent>(*this); }

    eTutorialState State;
};

} // namespace Tamsel::Analytics
