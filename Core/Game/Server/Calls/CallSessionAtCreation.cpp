/*
 * Fixes the session parameter during injection, so a call already made keeps the session it was
 * given.
 */
#include "Core/Game/Server/Calls/CallSessionAtCreation.h"

#include "Core/Game/Server/Calls/CallInjection.h"

namespace Tamsel::Core {

void CallSessionAtCreation::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    Calls::AddSessionAtCreation(*this, container);
}

} // namespace Tamsel::Core
