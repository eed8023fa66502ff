#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::TemplateCollection {

// Binds the factory of template collection loaders (folder, prefix, container), which hands the container to
// the loaders so that their copies receive injection.
class TemplateCollectionLoaderModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::TemplateCollection
