/*
 * Declares the flags installer; a forward declaration of DiContainer is enough for its reference
 * parameter.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Flags {

class FlagsModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Flags
