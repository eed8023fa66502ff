#pragma once

#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core::Calls {

// What most calls of the catalogue do when the container makes them: "session" is the current session at
// that moment (the calls that take it when sent derive from CallSessionBinded instead).
inline void AddSessionAtCreation(CallBase& call, Platform::DI::DiContainer& container) {
    call.AddParameter("session", container.Resolve<CoreServerSettings>().session());
}

} // namespace Tamsel::Core::Calls
