/*
 * Keeps a binding made earlier, so running the installer again on the same container leaves the
 * first one in place.
 */
#include "Game/DialogFromFile/DialogFromFileInstaller.h"

#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::DialogFromFile {

void DialogFromFileInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<DialogFromFileSystem>()) container.Bind<DialogFromFileSystem>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::DialogFromFile
