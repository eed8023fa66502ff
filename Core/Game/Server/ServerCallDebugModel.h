#pragma once

#include "Core/Game/Server/ServerCallDebugEntry.h"

#include <vector>

namespace Tamsel::Core {

// The calls a debug view of calls shows; one instance, made on first use. Nothing adds entries yet.
class ServerCallDebugModel {
public:
    static ServerCallDebugModel& instance();

    std::vector<ServerCallDebugEntry> calls;
    void Clear() { calls.clear(); }
};

} // namespace Tamsel::Core
