/*
 * Gives out one shared model, a function-local static that C++ constructs once even when first
 * calls run at the same time.
 */
#include "Core/Game/Server/ServerCallDebugModel.h"

namespace Tamsel::Core {

ServerCallDebugModel& ServerCallDebugModel::instance() {
    static ServerCallDebugModel model;
    return model;
}

} // namespace Tamsel::Core
