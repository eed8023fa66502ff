#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Installers {

// The UI's colours by key (Data/Settings/ColorLibrary.json): IColorLibrary to the library, one instance. A
// refused file raises ResolveError with its message.
class DIColorLibraryInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Game::Installers
