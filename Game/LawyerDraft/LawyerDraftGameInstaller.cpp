/*
 * Binds the draft's services so that consumers share single instances. The draft system is bound
 * once under its own type, and the two draft ports then resolve to that binding.
 */
#include "Game/LawyerDraft/LawyerDraftGameInstaller.h"

#include "Game/LawyerAttributes/LawyerAttributeGenerator.h"
#include "Game/LawyerAttributes/LawyerDraftStaticModelProvider.h"
#include "Game/LawyerDraft/DraftSkillStaff.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/LawyerDraft/LawyerHiringSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

void LawyerDraftGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::LawyerDraft::ILawyerDraftStaticModelProvider>()
        .To<Game::LawyerAttributes::LawyerDraftStaticModelProvider>()
        .AsSingle();
    container.Bind<ILawyerHiringSystem>().To<LawyerHiringSystem>().AsSingle();
    container.Bind<Brovan::LawyerDraft::ILawyerAttributeGenerator>()
        .To<Game::LawyerAttributes::LawyerAttributeGenerator>()
        .AsSingle();
    container.Bind<LawyerDraftSystem>().AsSingle();
    // FromResolve rather than a second AsSingle: the lawyers' side and the time away must reach
    // the same timer and candidates, or a tick through one port would not show in the other.
    container.Bind<ILawyerDraftSystem>().To<LawyerDraftSystem>().FromResolve();
    container.Bind<Away::ILawyerDraftSystem>().To<LawyerDraftSystem>().FromResolve();
    // Before the skills' installer, whose stand-in gives way.
    container.Bind<Skills::ISkillStaff>().To<DraftSkillStaff>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Lawyers
