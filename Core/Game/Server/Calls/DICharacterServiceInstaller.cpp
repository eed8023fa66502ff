/*
 * Binds the creator of CallCharacterEvolve in the container, the one binding this installer makes.
 */
#include "Core/Game/Server/Calls/DICharacterServiceInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallCharacterEvolve.h"

namespace Tamsel::Core {

void DICharacterServiceInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    CallFactory::BindCreatorOf<CallCharacterEvolve>(container);
}

} // namespace Tamsel::Core
