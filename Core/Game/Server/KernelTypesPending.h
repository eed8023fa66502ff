#pragma once

// Placeholder until the kernel's settings land on main; replaced by Core/Game/Base/Settings/GameSettings.h
// and Core/Game/Kernel/KernelSettings.h.

namespace Tamsel::Core {

struct GameSettings {
    float APP_VERSION = 0.1f;
};

class KernelSettings {
public:
    bool _blockCallOnInvalidSession = true;
    bool BlockCallOnInvalidSession() const { return _blockCallOnInvalidSession; }
};

} // namespace Tamsel::Core
