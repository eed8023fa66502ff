#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The character service's installer: the creator of the character evolution call.
class DICharacterServiceInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
