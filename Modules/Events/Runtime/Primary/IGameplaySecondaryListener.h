#pragma once

#include <string>

namespace Tamsel::Brovan::Events {

// A dialog-script command waiting for a gameplay event id.
class IGameplaySecondaryListener {
public:
    virtual ~IGameplaySecondaryListener() = default;
    virtual void OnGameplayEvent(const std::string& eventId) = 0;
};

} // namespace Tamsel::Brovan::Events
