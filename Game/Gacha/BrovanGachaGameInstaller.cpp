#include "Game/Gacha/BrovanGachaGameInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Gacha/CallLaunchLawyerSpin.h"
#include "Game/Gacha/LawyerGachaMenuStandIn.h"
#include "Game/Gacha/Ports/IGachaLawyers.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Gacha {

void BrovanGachaGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<BrovanGachaSpinSystem>().AsSingle();
    // FromResolve hands out the single instance bound above, so both types reach one object and
    // one LivenessToken.
    container.Bind<Core::Gachas::GachaSpinSystem>().To<BrovanGachaSpinSystem>().FromResolve();
    container.Bind<UIGachaSpinAdapter>().AsSingle();
    Core::CallFactory::BindCreatorOf<CallLaunchLawyerSpin>(container);
    Core::CallFactory::BindCreatorOf<CallLaunchLawyerSpinForFree>(container);
    // Until the lawyers and the menus are bound (the lawyer menus bind the result menu on the game UI).
    Platform::DI::StandIn<IGachaLawyers, NoGachaLawyers>(container);
    Platform::DI::StandIn<IGachaMenus, RecordingGachaMenus>(container);
    Platform::DI::StandIn<ILawyerGachaMenuController, LawyerGachaMenuStandIn>(container);
}

} // namespace Tamsel::Brovan::Game::Gacha
