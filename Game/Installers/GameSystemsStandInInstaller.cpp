#include "Game/Installers/GameSystemsStandInInstaller.h"

#include "Core/Game/Notifications/DefaultPushMessagingController.h"
#include "Game/Audio/DefaultMusicService.h"
#include "Game/Audio/DefaultSoundService.h"
#include "Game/Away/BrovanAwayTimeService.h"
#include "Game/Balance/DefaultBrovanBalanceService.h"
#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/Lawyers/DefaultLawyersSystem.h"
#include "Game/Sales/DefaultUISalesAdapter.h"
#include "Game/Season/DefaultBrovanSeasonEndDialogService.h"
#include "Game/Season/DefaultBrovanSeasonPrizeClaimService.h"
#include "Game/Season/DefaultSeasonUIAdapter.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/UI/DefaultBrovanUISystem.h"
#include "Modules/Builders/Runtime/Primary/DefaultBuildersService.h"
#include "Modules/Clients/Runtime/Primary/DefaultClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/DefaultMarketingSystem.h"
#include "Modules/Currency/Runtime/Primary/DefaultCurrencyService.h"
#include "Modules/Employees/Runtime/Primary/DefaultEmployeesSystem.h"
#include "Modules/Energy/Runtime/Primary/DefaultEnergySystem.h"
#include "Modules/Flags/Runtime/Primary/DefaultFlagsProviderService.h"
#include "Modules/Investigation/Runtime/Primary/DefaultInvestigationSystem.h"
#include "Modules/Managers/Runtime/Primary/DefaultManagerService.h"
#include "Modules/Managers/Runtime/Secondary/DefaultManagersView.h"
#include "Modules/People/Runtime/Primary/DefaultBrovanPeopleSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/DefaultGameProgressTimeReducerService.h"
#include "Modules/Quests/Runtime/Primary/DefaultBrovanQuestSystem.h"
#include "Modules/Season/Runtime/Primary/DefaultSeasonsSystem.h"
#include "Modules/Skills/Runtime/Primary/DefaultSkillsSystem.h"
#include "Modules/Trial/Runtime/Primary/DefaultTrialTheatreService.h"
#include "Modules/Video/Runtime/Primary/DefaultVideoService.h"
#include "Modules/Vip/Runtime/Primary/DefaultBrovanVipService.h"
#include "Modules/Zones/Runtime/Primary/DefaultResourcesEffectsService.h"
#include "packages/away/Runtime/Primary/DefaultAwayService.h"
#include "packages/city/Runtime/Primary/DefaultCitySystem.h"
#include "packages/select/Runtime/Primary/DefaultSelectService.h"
#include "packages/statistics/Runtime/Primary/DefaultStatisticsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/DefaultTimedJobsSystem.h"
#include "packages/tutorial/Runtime/Primary/DefaultTutorialsService.h"
#include "packages/zones/Runtime/Primary/DefaultZonesSystem.h"

namespace Tamsel::Brovan::Game::Installer {

void GameSystemsStandInInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    // Away: the time away is the game's own; the simulation over it is a stand-in.
    c.Bind<Tamsel::Away::IAwayTimeService>().To<Away::BrovanAwayTimeService>().AsSingle();
    c.Bind<Tamsel::Away::IAwayService>().To<Tamsel::Away::DefaultAwayService>().AsSingle();
    c.Bind<Balance::IBrovanBalanceService>().To<Balance::DefaultBrovanBalanceService>().AsSingle();
    c.Bind<Tamsel::City::ICitySystem>().To<Tamsel::City::DefaultCitySystem>().AsSingle();
    c.Bind<Brovan::Clients::IClientsSystem>().To<Brovan::Clients::DefaultClientsSystem>().AsSingle();
    c.Bind<Brovan::Currency::ICurrencyService>().To<Brovan::Currency::DefaultCurrencyService>().AsSingle();
    c.Bind<Brovan::Employees::IEmployeesSystem>().To<Brovan::Employees::DefaultEmployeesSystem>().AsSingle();
    c.Bind<Brovan::Energy::IEnergySystem>().To<Brovan::Energy::DefaultEnergySystem>().AsSingle();
    c.Bind<Brovan::Investigation::IInvestigationSystem>().To<Brovan::Investigation::DefaultInvestigationSystem>().AsSingle();
    c.Bind<Lawyers::ILawyersSystem>().To<Lawyers::DefaultLawyersSystem>().AsSingle();
    c.Bind<Brovan::Managers::IManagerService>().To<Brovan::Managers::DefaultManagerService>().AsSingle();
    c.Bind<Brovan::Managers::IManagersView>().To<Brovan::Managers::DefaultManagersView>().AsSingle();
    c.Bind<Brovan::Clients::IMarketingSystem>().To<Brovan::Clients::DefaultMarketingSystem>().AsSingle();
    c.Bind<Brovan::People::IBrovanPeopleSystem>().To<Brovan::People::DefaultBrovanPeopleSystem>().AsSingle();
    c.Bind<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService>()
        .To<Brovan::ProgressTimeReducer::DefaultGameProgressTimeReducerService>()
        .AsSingle();
    c.Bind<Sales::IUISalesAdapter>().To<Sales::DefaultUISalesAdapter>().AsSingle();
    c.Bind<Brovan::Season::ISeasonsSystem>().To<Brovan::Season::DefaultSeasonsSystem>().AsSingle();
    c.Bind<Season::IBrovanSeasonPrizeClaimService>().To<Season::DefaultBrovanSeasonPrizeClaimService>().AsSingle();
    c.Bind<Season::IBrovanSeasonEndDialogService>().To<Season::DefaultBrovanSeasonEndDialogService>().AsSingle();
    c.Bind<Season::ISeasonUIAdapter>().To<Season::DefaultSeasonUIAdapter>().AsSingle();
    c.Bind<Tamsel::Select::ISelectService>().To<Tamsel::Select::DefaultSelectService>().AsSingle();
    c.Bind<Brovan::Skills::ISkillsSystem>().To<Brovan::Skills::DefaultSkillsSystem>().AsSingle();
    c.Bind<Tamsel::Statistics::IStatisticsSystem>().To<Tamsel::Statistics::DefaultStatisticsSystem>().AsSingle();
    c.Bind<Tamsel::TimedJobs::ITimedJobsSystem>().To<Tamsel::TimedJobs::DefaultTimedJobsSystem>().AsSingle();
    c.Bind<Brovan::Zones::IResourcesEffectsService>().To<Brovan::Zones::DefaultResourcesEffectsService>().AsSingle();
    c.Bind<Tamsel::Zones::IZonesSystem>().To<Tamsel::Zones::DefaultZonesSystem>().AsSingle();
    c.Bind<Brovan::Builders::IBuildersService>().To<Brovan::Builders::DefaultBuildersService>().AsSingle();
    c.Bind<Brovan::Flags::IFlagsProviderService>().To<Brovan::Flags::DefaultFlagsProviderService>().AsSingle();
    c.Bind<Brovan::Quests::IBrovanQuestSystem>().To<Brovan::Quests::DefaultBrovanQuestSystem>().AsSingle();
    c.Bind<Brovan::Trial::ITrialTheatreService>().To<Brovan::Trial::DefaultTrialTheatreService>().AsSingle();
    c.Bind<Core::IPushMessagingController>().To<Core::DefaultPushMessagingController>().AsSingle();
    c.Bind<Brovan::Video::IVideoService>().To<Brovan::Video::DefaultVideoService>().AsSingle();
    c.Bind<Brovan::Vip::IBrovanVipService>().To<Brovan::Vip::DefaultBrovanVipService>().AsSingle();
    c.Bind<Tamsel::Tutorial::ITutorialsService>().To<Tamsel::Tutorial::DefaultTutorialsService>().AsSingle();
    c.Bind<Tutorial::IBrovanTutorialsHelper>().To<Tutorial::DefaultBrovanTutorialsHelper>().AsSingle();
    c.Bind<UI::IBrovanUISystem>().To<UI::DefaultBrovanUISystem>().AsSingle();
    c.Bind<Camera::IBrovanCameraService>().To<Camera::DefaultBrovanCameraService>().AsSingle();
    c.Bind<Audio::IMusicService>().To<Audio::DefaultMusicService>().AsSingle();
    c.Bind<Audio::ISoundService>().To<Audio::DefaultSoundService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Installer
