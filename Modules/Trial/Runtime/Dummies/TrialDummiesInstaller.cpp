/*
 * Binds the trial's four ports to their doubles, one instance each.
 */
#include "Modules/Trial/Runtime/Dummies/TrialDummiesInstaller.h"

#include "Modules/Trial/Runtime/Dummies/DummyMainUIService.h"
#include "Modules/Trial/Runtime/Dummies/DummyPlayerUIService.h"
#include "Modules/Trial/Runtime/Dummies/DummyTrialDialogService.h"
#include "Modules/Trial/Runtime/Dummies/DummyTrialTheatreService.h"

namespace Tamsel::Brovan::Trial {

void TrialDummiesInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    c.Bind<ITrialDialogService>().To<DummyTrialDialogService>().AsSingle();
    c.Bind<ITrialMainUIService>().To<DummyMainUIService>().AsSingle();
    // This double resolves TrialSystem when injected, so TrialInstaller's bindings are needed as
    // well. The task service that TrialController resolves is not bound here either.
    c.Bind<ITrialPlayerUIService>().To<DummyPlayerUIService>().AsSingle();
    c.Bind<ITrialTheatreService>().To<DummyTrialTheatreService>().AsSingle();
}

} // namespace Tamsel::Brovan::Trial
