#pragma once

#include <string>

namespace Tamsel::Tutorial {

// The tutorials: one controller per configured tutorial, at most one running.
class ITutorialsService {
public:
    virtual ~ITutorialsService() = default;
    // Creates and initialises a controller per tutorial setting.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // The running tutorial's state machine receives the gameplay event id.
    virtual void OnGameplayEventTriggered(const std::string& eventId) = 0;
};

} // namespace Tamsel::Tutorial
