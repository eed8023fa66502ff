#pragma once

#include <string>

namespace Tamsel::Core {

// Debug settings of the call engine, bound by the debug settings installer. The engine holds them, but its
// send and receive steps do not consult them.
struct WebCallJsonEngineSettings {
    float SendDelay = 0.0f;
    float ReceiveDelay = 0.0f;
    bool ForceCallReply = false;
    std::string ForcedCallReplyContent = "NO_CONTENT";
};

} // namespace Tamsel::Core
