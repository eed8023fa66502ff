/*
 * Carries a tutorial's id as an analytics event, marked successful unless the flag is changed
 * after construction.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

class TutorialCompletionEvent final : public EventBase<TutorialCompletionEvent> {
public:
    explicit TutorialCompletionEvent(std::string tutorialId) : tutorialId(std::move(tutorialId)) {}

    std::string tutorialId;
    bool success = true;
};

} // namespace Tamsel::Analytics
