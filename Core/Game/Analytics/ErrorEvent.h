/*
 * Carries a named error report with a severity and a message; the severity numbers do not rank
 * urgency throughout, since Debug, at 4, follows Critical.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

class ErrorEvent final : public EventBase<ErrorEvent> {
public:
    enum class ESeverity { Info = 0, Warning = 1, Error = 2, Critical = 3, Debug = 4 };

    ErrorEvent(std::string name, ESeverity severity, std::string message)
        : Name(std::move(name)), Severity(severity), Message(std::move(message)) {}

    std::string Name;
    ESeverity Severity;
    std::string Message;
};

} // namespace Tamsel::Analytics
