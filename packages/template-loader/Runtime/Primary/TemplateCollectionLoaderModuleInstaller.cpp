/*
 * Registers the loader factory as a single instance, so everything resolved from one container
 * makes its loaders through the same factory.
 */
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoaderModuleInstaller.h"

#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"

namespace Tamsel::TemplateCollection {

void TemplateCollectionLoaderModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<TemplateCollectionLoader::Factory>().AsSingle();
}

} // namespace Tamsel::TemplateCollection
