/*
 * Gives saves their timestamp from the server clock, which is resolved from the container or
 * handed in directly by the caller.
 */
#include "packages/savecore/Runtime/Secondary/SaveTimeReaderCore.h"

#include "Core/Game/Server/ServerTimeController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Save {

SaveTimeReaderCore::SaveTimeReaderCore(Platform::DI::DiContainer& container)
    : SaveTimeReaderCore(container.Resolve<Core::ServerTimeController>()) {}

std::int32_t SaveTimeReaderCore::GetCurrentTimestamp() const { return clock.GetServerTimestamp(); }

} // namespace Tamsel::Save
