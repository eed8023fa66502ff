#pragma once

#include "Platform/DI/DiContainer.h"

namespace Platform::Contexts {
class ProjectContext;
}

namespace Tamsel::Core {

// The project's root context, as the instance it is: installed in code by whoever made the context.
class DIRootContextInstaller : public Platform::DI::Installer {
public:
    explicit DIRootContextInstaller(Platform::Contexts::ProjectContext& context) : context(&context) {}
    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    Platform::Contexts::ProjectContext* context;
};

} // namespace Tamsel::Core
