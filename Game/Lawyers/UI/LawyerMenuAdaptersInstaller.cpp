/*
 * Binds what the lawyer menus need into the container, with the popups left replaceable by an
 * earlier binding.
 */
#include "Game/Lawyers/UI/LawyerMenuAdaptersInstaller.h"

#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/Lawyers/UI/Ports/ILawyerFireTokens.h"
#include "Game/Lawyers/UI/Ports/ILawyerPopups.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Lawyers {

void LawyerMenuAdaptersInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Both adapters are single: LawyerSystemUIAdapter resolves UILawyerAdapter from the container
    // and so shares the one instance.
    container.Bind<UILawyerAdapter>().AsSingle();
    container.Bind<LawyerSystemUIAdapter>().AsSingle();
    container.Bind<ILawyerFireTokens>().To<GachaLawyerFireTokens>().AsSingle();
    // Until the menus are built.
    Platform::DI::StandIn<ILawyerPopups, NoLawyerPopups>(container);
}

} // namespace Tamsel::Brovan::Game::Lawyers
