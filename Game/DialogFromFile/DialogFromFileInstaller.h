#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::DialogFromFile {

// Binds the dialog scripts' runner, a single instance, unless one is bound already.
class DialogFromFileInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::DialogFromFile
