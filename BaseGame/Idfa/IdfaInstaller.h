#pragma once

#include "Platform/DI/DiContainer.h"

namespace Platform::Contexts {
class InstallerRegistry;
}

namespace Tamsel::Game::Idfa {

// Binds the tracking system (single) and the creator of its server call.
class IdfaInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

// Registers "IdfaInstaller" for scene contexts.
void RegisterIdfaInstallers(Platform::Contexts::InstallerRegistry& registry);

} // namespace Tamsel::Game::Idfa
