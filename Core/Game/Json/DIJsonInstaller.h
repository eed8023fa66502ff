#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Json {

// IJsonSystem to JsonSystem, one instance for the container's life, made with the clan members' creation
// converter, which the clan system's installer binds (it must be installed wherever IJsonSystem is
// resolved).
class DIJsonInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Json
