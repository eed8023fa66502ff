/*
 * Builds the record of a failure either from a caught exception or from a plain message, taking
 * the stack trace at that moment.
 */
#include "Core/Game/Server/CallException.h"

#include "Platform/Async/DescribeError.h"
#include "Platform/Engine/StackTrace.h"

#include <stdexcept>

namespace Tamsel::Core {

CallException CallException::Capture(std::exception_ptr error) {
    // Described first, because the next statement moves error away.
    std::string message = Platform::Async::DescribeError(error);
    return CallException{std::move(error), std::move(message), Platform::Engine::CurrentStackTrace(1)};
}

CallException CallException::FromMessage(std::string message) {
    return CallException{std::make_exception_ptr(std::runtime_error(message)), message,
                         Platform::Engine::CurrentStackTrace(1)};
}

} // namespace Tamsel::Core
