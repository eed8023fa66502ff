#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eInvestigationState { START = 0, ACCELERATE = 1, COMPLETE = 2 };

const char* ToString(eInvestigationState state);

// An investigation started, finished with gems or completed: categories "Progression", "Investigation" and the
// id, named by the state, valued at the hours since the first session.
class InvestigationEvent final : public DesignEvent {
public:
    InvestigationEvent(const std::string& investigationId, eInvestigationState state, float timeInHours)
        : DesignEvent(ToString(state), {}, {"Progression", "Investigation", investigationId}, timeInHours),
          State(state) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<InvestigationEvent>(*this); }

    eInvestigationState State;
};

} // namespace Tamsel::Analytics
