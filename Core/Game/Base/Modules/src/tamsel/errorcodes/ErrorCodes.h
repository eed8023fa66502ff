#pragma once

#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodeRows.h"

namespace tamsel {

// The result codes as named integer constants (ErrorCodes::ResultOK is 1, ErrorCodes::None 99). Objects of the
// class carry nothing.
class ErrorCodes {
public:
#define TAMSEL_ERROR_CODE_CONSTANT(name, code) static constexpr int name = code;
    TAMSEL_ERROR_CODE_ROWS(TAMSEL_ERROR_CODE_CONSTANT)
#undef TAMSEL_ERROR_CODE_CONSTANT
};

} // namespace tamsel
