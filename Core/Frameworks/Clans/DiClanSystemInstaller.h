#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Frameworks::Clans {

// PLACEHOLDER of the clan system's installer: binds only the clan members' creation converter, as a single
// instance under its interfaces, which the JSON system's installer resolves. The clan system adds the rest.
class DiClanSystemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Frameworks::Clans
