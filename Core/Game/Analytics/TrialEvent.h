#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eTrialState { START = 0, WIN = 1, LOSE = 2 };

const char* ToString(eTrialState state);

// A trial started, won or lost: named by the trial id, categories "Trial" and the state, without a value.
class TrialEvent final : public DesignEvent {
public:
    TrialEvent(const std::string& trialId, eTrialState state)
        : DesignEvent(trialId, {}, {"Trial", ToString(state)}), State(state) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<TrialEvent>(*this); }

    eTrialState State;
};

} // namespace Tamsel::Analytics
