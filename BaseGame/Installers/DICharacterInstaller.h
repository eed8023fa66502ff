#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

// The character factory (character row, record, character), one instance made when the container is built.
class DICharacterInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
