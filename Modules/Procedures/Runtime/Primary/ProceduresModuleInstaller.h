#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Procedures {

// Binds the procedure generator.
class ProceduresModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Procedures
