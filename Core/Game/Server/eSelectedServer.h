#pragma once

namespace Tamsel::Core {

// The server kinds whose base addresses the server settings hold.
enum class eSelectedServer { local = 0, development = 1, production = 2, localhost = 3, localhost2 = 4 };

} // namespace Tamsel::Core
