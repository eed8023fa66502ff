/*
 * Lets the save code read the time through an interface, backed by a server clock that it refers
 * to.
 */
#pragma once

#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Core {
class ServerTimeController;
}

namespace Tamsel::Save {

// Save times on the server clock.
class SaveTimeReaderCore : public ISaveTimeReader {
public:
    explicit SaveTimeReaderCore(const Core::ServerTimeController& clock) : clock(clock) {}
    explicit SaveTimeReaderCore(Platform::DI::DiContainer& container);

    std::int32_t GetCurrentTimestamp() const override;

private:
    // Held by reference, so the clock must outlive this reader.
    const Core::ServerTimeController& clock;
};

} // namespace Tamsel::Save
