/*
 * Binds the colour library from its settings, then makes the interface resolve through that
 * binding, so both types give the same object.
 */
#include "BaseGame/Installers/DIColorLibraryInstaller.h"

#include "Core/Game/Utils/ColorLibrary.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Game::Installers {

void DIColorLibraryInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Tamsel::Core::Game::Utils::ColorLibrary;
    Platform::Settings::BindSettings<ColorLibrary>(container, "ColorLibrary");
    container.Bind<Tamsel::Core::Game::Utils::IColorLibrary>().To<ColorLibrary>().FromResolve();
}

} // namespace Tamsel::Game::Installers
