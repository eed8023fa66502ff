/*
 * Binds the generator as a single instance, so the pools that Initialize fills are the ones later
 * draws read.
 */
#include "Modules/LawyerAttributes/Runtime/Primary/LawyerAttributesModuleInstaller.h"

#include "Modules/LawyerAttributes/Runtime/Primary/AttributeGenerator.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::LawyerAttributes {

void LawyerAttributesModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<IAttributeGenerator>().To<AttributeGenerator>().AsSingle();
}

} // namespace Tamsel::Brovan::LawyerAttributes
