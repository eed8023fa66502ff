/*
 * Resolves the server settings at injection and reads the session from them in Call, before the
 * base class takes the callbacks; without settings no session is added.
 */
#include "Core/Game/Server/CallSessionBinded.h"

#include "Core/Game/Server/CoreServerSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallSessionBinded::Inject(Platform::DI::DiContainer& container) {
    CallBase::Inject(container);
    _serverSettings = &container.Resolve<CoreServerSettings>();
}

void CallSessionBinded::Call(Callback actionOnOk, Callback actionOnFail) {
    if (_serverSettings) AddParameter("session", _serverSettings->session());
    CallBase::Call(std::move(actionOnOk), std::move(actionOnFail));
}

} // namespace Tamsel::Core
