#pragma once

namespace Tamsel::Core {

// A call's "result": the server sends 1 for success and 2 for a refused call; the client writes 0 for the
// failures it detects itself (no response, an unreadable reply, an exception while applying one).
enum eResult { RESULT_FATAL_ERROR = 0, RESULT_OK = 1, RESULT_CALL_ERROR = 2 };

} // namespace Tamsel::Core
