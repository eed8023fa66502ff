/*
 * Makes one shared LawyerDraftService answer for its interface; its container constructor resolves
 * the row provider, which therefore has to be bound too.
 */
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftModuleInstaller.h"

#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::LawyerDraft {

void LawyerDraftModuleInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ILawyerDraftService>().To<LawyerDraftService>().AsSingle();
}

} // namespace Tamsel::Brovan::LawyerDraft
