#include "Game/Installers/BrovanGameInstaller.h"

#include "Game/Away/BrovanAwayGameInstaller.h"
#include "Game/Away/Ports/IMarketingSimulation.h"
#include "Game/Clients/ClientAlertBubbleView.h"
#include "Game/Clients/ClientsGameInstaller.h"
#include "Game/Marketing/MarketingGameInstaller.h"
#include "Game/People/BrovanPeopleClasses.h"
#include "Game/Procedures/ProceduresGameInstaller.h"
#include "Game/Bonuses/BrovanBonusesGameInstaller.h"
#include "Game/Builders/BrovanBuildersInstaller.h"
#include "Game/Improvements/BrovanImprovementsGameInstaller.h"
#include "Game/Improvements/OfficeRoomCallsInstaller.h"
#include "Game/Cases/GameCasesSystemInstaller.h"
#include "Game/City/BrovanCityGameInstaller.h"
#include "Game/Select/BrovanSelectGameInstaller.h"
#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Bonuses/Ports/DefaultDeliveryWorkersSpeed.h"
#include "Game/Currency/BrovanCurrencyEventListener.h"
#include "Game/Currency/BrovanCurrencyGameInstaller.h"
#include "Game/Employees/BrovanEmployeesGameInstaller.h"
#include "Game/Employees/Delivery/DeliveryWorkers.h"
#include "Game/Energy/EnergyGameInstaller.h"
#include "Game/Events/GameplayEventsInstaller.h"
#include "Game/Gacha/BrovanGachaGameInstaller.h"
#include "Game/LawyerToken/LawyerTokenGameInstaller.h"
#include "Game/Prestige/PrestigeGameInstaller.h"
#include "Game/Statistics/BrovanStatisticsGameInstaller.h"
#include "Game/Installers/StandIn.h"
#include "Game/UI/Buttons/BrovanButtonShouldSendEventsService.h"
#include "Game/Investigation/InvestigationGameInstaller.h"
#include "Game/Purchases/PurchasesGameInstaller.h"
#include "Game/Shop/ShopGameInstaller.h"
#include "Game/Quests/QuestsGameInstaller.h"
#include "Game/ResolveService/ResolveServiceGameInstaller.h"
#include "Game/Balance/BalanceGameInstaller.h"
#include "Game/Balance/IBrovanBalanceService.h"
#include "Game/Skills/SkillsGameInstaller.h"
#include "Game/Skills/Targets/BrovanSkillTargets.h"
#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/LawyerAttributes/LawyerAttributesGameInstaller.h"
#include "Game/LawyerDraft/LawyerDraftGameInstaller.h"
#include "Game/Lawyers/LawyerGameInstaller.h"
#include "Game/Lawyers/UI/LawyerMenuAdaptersInstaller.h"
#include "Game/Managers/ManagerGameInstaller.h"
#include "Game/People/BrovanPeopleGameInstaller.h"
#include "Game/People/BrovanPeopleInstaller.h"
#include "Game/Root/GameSystem.h"
#include "Game/Review/ReviewGameInstaller.h"
#include "Game/Sales/Services/SalesGameInstaller.h"
#include "Game/Save/BrovanSaveGameInstaller.h"
#include "Game/Season/Services/SeasonGameInstaller.h"
#include "Game/SpecialCases/SpecialCasesCallsInstaller.h"
#include "Game/SpecialCases/SpecialCasesGameInstaller.h"
#include "Game/Time/BrovanTimeGameInstaller.h"
#include "Game/TimeToGems/TimeToGemsInstaller.h"
#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Game/DialogFromFile/DialogFromFileInstaller.h"
#include "Game/Travel/BrovanTravelGameInstaller.h"
#include "Game/Video/VideoGameInstaller.h"
#include "Game/Vip/VipGameInstaller.h"
#include "Game/Trial/TrialGameInstaller.h"
#include "Game/UI/Investigations/InvestigationMenusInstaller.h"
#include "Game/UI/Trial/TrialMenusInstaller.h"
#include "Game/Zones/MeetingRoom/CaseBubbleView.h"
#include "Game/Zones/MeetingRoom/MeetingRoomInstaller.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Game/Zones/BrovanZonesGameInstaller.h"
#include "Game/Zones/OfficeRoom/OfficeRoomAwayOffices.h"
#include "Game/Zones/BrovanZonesSystemPersistentService.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"
#include "Modules/Procedures/Runtime/Primary/ProceduresModuleInstaller.h"
#include "Modules/Currency/Runtime/Primary/CurrencyModuleInstaller.h"
#include "Modules/Improvements/Runtime/Primary/ImprovementsModuleInstaller.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesModuleInstaller.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"
#include "Modules/Energy/Runtime/Primary/EnergyModuleInstaller.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyStatsProvider.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Flags/Runtime/Primary/FlagsModuleInstaller.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/LawyerAttributes/Runtime/Primary/LawyerAttributesModuleInstaller.h"
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftModuleInstaller.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerTokenModuleInstaller.h"
#include "Modules/PathFinding/Runtime/PathFindingModuleInstaller.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Prestige/Runtime/Primary/PrestigeModuleInstaller.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Quests/Runtime/Primary/QuestsModuleInstaller.h"
#include "Modules/Review/Runtime/Primary/ReviewModuleInstaller.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonModuleInstaller.h"
#include "Modules/Session/Runtime/Primary/SessionModuleInstaller.h"
#include "Modules/Shop/Runtime/Primary/ShopModuleInstaller.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillsModuleInstaller.h"
#include "Modules/Travel/Runtime/Primary/TravelModuleInstaller.h"
#include "Modules/Trial/Runtime/Primary/TrialInstaller.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Video/Runtime/Primary/VideoModuleInstaller.h"
#include "packages/away/Runtime/Primary/AwayModuleInstaller.h"
#include "packages/away/Runtime/Primary/IAwayService.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "packages/city/Runtime/CityModuleInstaller.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/people/Runtime/Primary/PeopleModuleInstaller.h"
#include "packages/people/Runtime/Secondary/PeopleGameDefaultInstaller.h"
#include "packages/scenefinder/Runtime/Primary/ISceneFinderService.h"
#include "packages/scenefinder/Runtime/SceneFinderModuleInstaller.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "packages/select/Runtime/SelectModuleInstaller.h"
#include "packages/select/Runtime/Secondary/ISelectServiceEventsListener.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/PremiumCurrencyModuleInstaller.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/support-adapter/Runtime/Primary/HelpDeskCoreInstaller.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsGameDefaultInstaller.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsModuleInstaller.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/ZonesModuleInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/HelpDesk/LocalHelpDeskService.h"
#include "Platform/Review/LocalInAppReviewService.h"

#include <functional>
#include <string_view>

namespace Tamsel::Brovan::Game::Installer {

namespace {

using Platform::DI::DiContainer;

template <class T>
void Install(DiContainer& c) {
    T().InstallBindings(c);
}

void Nothing(DiContainer&) {}

// The draft with the lawyer menus' facades, which read its offers.
// The instant skills act on the firm's rooms and marketing.
void InstallSkills(DiContainer& c) {
    if (c.HasBinding<Brovan::Skills::ISkillService>()) return;
    StandIn<Skills::ISkillTargets, Skills::BrovanSkillTargets>(c);
    Skills::SkillsGameInstaller().InstallBindings(c);
}

void InstallLawyerDraft(DiContainer& c) {
    Lawyers::LawyerDraftGameInstaller().InstallBindings(c);
    Lawyers::LawyerMenuAdaptersInstaller().InstallBindings(c);
}

// A feature's own installer, which gives way, like a stand-in, when its system is bound above the scene already
// (tests bind recording systems there).
template <class Bound, class T>
void InstallUnlessBound(DiContainer& c) {
    if (!c.HasBinding<Bound>()) T().InstallBindings(c);
}

struct Step {
    const char* name;
    // A stand-in for an installer whose feature is not built yet: it binds the defaults of its interfaces (or
    // nothing, where the game does not call the feature yet).
    bool standIn;
    void (*install)(DiContainer&);
};

// The features' installers, in their fixed order; the root's own bindings (the game root, the camera, the
// camera bounds) and the hand-over of the scene references to the people and the zones come between them
// (see InstallBindings).
constexpr Step awayToBonuses[] = {
    {"BrovanAwayGameInstaller", false,
     [](DiContainer& c) {
         if (c.HasBinding<Tamsel::Away::IAwayTimeService>()) return;
         // The offices earn while the player is away.
         StandIn<Away::IAwayOffices, Zones::OfficeRoomAwayOffices>(c);
         Install<Away::BrovanAwayGameInstaller>(c);
     }},
    {"AwayModuleInstaller", false, InstallUnlessBound<Tamsel::Away::IAwayService, Tamsel::Away::AwayModuleInstaller>},
    {"BalanceGameInstaller", false, InstallUnlessBound<Balance::IBrovanBalanceService, Balance::BalanceGameInstaller>},
    {"BrovanBonusesGameInstaller", false,
     [](DiContainer& c) { InstallUnlessBound<Bonuses::BrovanBonusesService, Bonuses::BrovanBonusesGameInstaller>(c); }},
    {"BonusesModuleInstaller", false,
     InstallUnlessBound<Brovan::Bonuses::BonusesSystem, Brovan::Bonuses::BonusesModuleInstaller>},
};

constexpr Step casesToPathFinding[] = {
    {"GameCasesSystemInstaller", false, Install<Cases::GameCasesSystemInstaller>},
    {"BrovanCityGameInstaller", false, InstallUnlessBound<Tamsel::City::ICitySystem, City::BrovanCityGameInstaller>},
    {"CityModuleInstaller", false, InstallUnlessBound<Tamsel::City::ICitySystem, Tamsel::City::CityModuleInstaller>},
    // Bound in InstallBindings, which hands it the client alert bubbles.
    {"ClientsGameInstaller", false, Nothing},
    {"BrovanCurrencyGameInstaller", false,
     InstallUnlessBound<Currency::BrovanCurrencyEventListener, Currency::BrovanCurrencyGameInstaller>},
    {"CurrencyModuleInstaller", false,
     InstallUnlessBound<Brovan::Currency::ICurrencyService, Brovan::Currency::CurrencyModuleInstaller>},
    {"BrovanEmployeesGameInstaller", false,
     [](DiContainer& c) {
         InstallUnlessBound<Brovan::Employees::IEmployeesSystem, Employees::BrovanEmployeesGameInstaller>(c);
         // The delivery workers' speed, when a registry bound above the scene leaves no delivery workers.
         StandIn<Bonuses::IDeliveryWorkersSpeed, Bonuses::DefaultDeliveryWorkersSpeed>(c);
     }},
    {"EnergyGameInstaller", false,
     InstallUnlessBound<Brovan::Energy::IEnergyStatsProvider, Energy::EnergyGameInstaller>},
    {"EnergyModuleInstaller", false,
     InstallUnlessBound<Brovan::Energy::IEnergySystem, Brovan::Energy::EnergyModuleInstaller>},
    {"BrovanGachaGameInstaller", false,
     [](DiContainer& c) {
         // Before the spins' and the lawyers' own installers, whose stand-ins of these ports give way to it.
         LawyerToken::LawyerTokenGameInstaller::BindSpinLawyerPorts(c);
         Install<Gacha::BrovanGachaGameInstaller>(c);
     }},
    {"BrovanImprovementsGameInstaller", false, Install<Improvements::BrovanImprovementsGameInstaller>},
    {"ImprovementsModuleInstaller", false, Install<Brovan::Improvements::ImprovementsModuleInstaller>},
    {"InvestigationModuleInstaller", false,
     InstallUnlessBound<Brovan::Investigation::IInvestigationSystem,
                        Brovan::Investigation::InvestigationModuleInstaller>},
    // The menus' facade and the game's own pricing and notices come with the investigation menus.
    {"InvestigationGameInstaller", false, Install<Investigation::InvestigationGameInstaller>},
    {"LawyerGameInstaller", false, InstallUnlessBound<Lawyers::ILawyersSystem, Lawyers::LawyerGameInstaller>},
    {"LawyerAttributesGameInstaller", false, Install<Lawyers::LawyerAttributesGameInstaller>},
    {"LawyerAttributesModuleInstaller", false, Install<Brovan::LawyerAttributes::LawyerAttributesModuleInstaller>},
    {"LawyerDraftGameInstaller", false, InstallLawyerDraft},
    {"LawyerDraftModuleInstaller", false, Install<Brovan::LawyerDraft::LawyerDraftModuleInstaller>},
    {"LawyerTokenGameInstaller", false, Install<LawyerToken::LawyerTokenGameInstaller>},
    {"LawyerTokenModuleInstaller", false, Install<Brovan::LawyerToken::LawyerTokenModuleInstaller>},
    {"ManagerGameInstaller", false, Install<Managers::ManagerGameInstaller>},
    // Gives way to a marketing bound above the scene (tests bind a recording one); the time away then advances
    // no campaign.
    {"MarketingGameInstaller", false,
     [](DiContainer& c) {
         if (c.HasBinding<Brovan::Clients::IMarketingSystem>())
             StandIn<Away::IMarketingSimulation, Away::NoMarketingSimulation>(c);
         else
             Install<Marketing::MarketingGameInstaller>(c);
     }},
    {"PathFindingModuleInstaller", false, Install<Modules::Pathfinding::PathFindingModuleInstaller>},
};

// After the people's views are handed over.
constexpr Step people[] = {
    {"BrovanPeopleGameInstaller", false,
     InstallUnlessBound<Brovan::People::IBrovanPeopleSystem, People::BrovanPeopleGameInstaller>},
    // The module's own ports where the people's game installer bound none.
    {"PeopleModuleInstaller", false,
     [](DiContainer& c) {
         Install<Tamsel::People::PeopleModuleInstaller>(c);
         Install<Tamsel::People::PeopleGameDefaultInstaller>(c);
     }},
    {"BrovanPeopleInstaller", false,
     InstallUnlessBound<Brovan::People::IBrovanPeopleSystem, People::BrovanPeopleInstaller>},
};

constexpr Step premiumToTravel[] = {
    {"PremiumCurrencyModuleInstaller", false,
     InstallUnlessBound<Tamsel::Currency::Primary::IPremiumCurrencyController,
                        Tamsel::PremiumCurrency::PremiumCurrencyModuleInstaller>},
    {"PrestigeModuleInstaller", false,
     InstallUnlessBound<Brovan::Prestige::IPrestigeRankProvider, Brovan::Prestige::PrestigeModuleInstaller>},
    {"PrestigeGameInstaller", false,
     InstallUnlessBound<Brovan::Prestige::IPrestigeService, Prestige::PrestigeGameInstaller>},
    {"ProceduresModuleInstaller", false, Install<Brovan::Procedures::ProceduresModuleInstaller>},
    {"ProceduresGameInstaller", false,
     [](DiContainer& c) {
         // Before the procedures' and the zones' own installers, whose stand-ins of the rules give way to it.
         Season::SeasonGameInstaller::BindProceduresFeature(c);
         Install<Procedures::ProceduresGameInstaller>(c);
     }},
    // The game's popup, then the service over the platform's review dialog (its local form: no store here).
    {"ReviewGameInstaller", false, Install<Review::ReviewGameInstaller>},
    {"ReviewModuleInstaller", false,
     [](DiContainer& c) {
         StandIn<Platform::Review::IInAppReviewService, Platform::Review::LocalInAppReviewService>(c);
         Install<Brovan::Review::ReviewModuleInstaller>(c);
     }},
    {"SalesGameInstaller", false, Install<Sales::SalesGameInstaller>},
    // The zones' part of the save comes from the zones, whose installer runs after the save's.
    {"BrovanSaveGameInstaller", false,
     [](DiContainer& c) {
         Zones::BrovanZonesSystemPersistentService::BindUnlessBound(c);
         Install<BrovanSaveGameInstaller>(c);
     }},
    {"SceneFinderModuleInstaller", false,
     InstallUnlessBound<Tamsel::SceneFinder::ISceneFinderService, Tamsel::SceneFinder::SceneFinderModuleInstaller>},
    // Gives way to seasons bound above the scene (tests bind recording ones).
    {"SeasonModuleInstaller", false,
     InstallUnlessBound<Brovan::Season::ISeasonsSystem, Brovan::Season::SeasonModuleInstaller>},
    {"SeasonGameInstaller", false, Install<Season::SeasonGameInstaller>},
    {"SelectModuleInstaller", false,
     InstallUnlessBound<Tamsel::Select::ISelectService, Tamsel::Select::SelectModuleInstaller>},
    {"BrovanSelectGameInstaller", false,
     InstallUnlessBound<Tamsel::Select::ISelectServiceEventsListener, Select::BrovanSelectGameInstaller>},
    {"SessionModuleInstaller", false, Install<Session::SessionModuleInstaller>},
    {"ShopGameInstaller", false, Install<Shop::ShopGameInstaller>},
    {"ShopModuleInstaller", false, Install<Brovan::Shop::ShopModuleInstaller>},
    {"SkillsModuleInstaller", false,
     InstallUnlessBound<Brovan::Skills::ISkillsSystem, Brovan::Skills::SkillsModuleInstaller>},
    {"SkillsGameInstaller", false, InstallSkills},
    {"BrovanStatisticsGameInstaller", false,
     InstallUnlessBound<Tamsel::Statistics::IStatisticsSystem, Statistics::BrovanStatisticsGameInstaller>},
    {"BrovanTimeGameInstaller", false, Install<Time::BrovanTimeGameInstaller>},
    // The jobs' views pool is the game scene's own (its BrovanTimedJobsInstaller holds the view and its parent).
    {"TimedJobsGameDefaultInstaller", false, Install<Tamsel::TimedJobs::TimedJobsGameDefaultInstaller>},
    {"TimedJobsModuleInstaller", false, Install<Tamsel::TimedJobs::TimedJobsModuleInstaller>},
    {"TimeToGemsInstaller", false, InstallUnlessBound<TimeToGems::ITimeToGemsService, TimeToGems::TimeToGemsInstaller>},
    {"BrovanTravelGameInstaller", false, Install<Travel::BrovanTravelGameInstaller>},
    {"TravelModuleInstaller", false, Install<Brovan::Travel::TravelModuleInstaller>},
};

// After the zones' views are handed over.
constexpr Step zones[] = {
    // The game zones over the game's row lookup (the zone settings come from BrovanGeneralSettingsInstaller);
    // it still binds a stand-in for the zone events, so the stand-ins' composition has it (without the scene's
    // templates it binds no marker pools).
    {"BrovanZonesGameInstaller", true,
     [](DiContainer& c) {
         // The builder teams are the scene's (BrovanBuildersInstaller); without it, teams without figures.
         if (!c.HasBinding<Brovan::Builders::IBuildersService>())
             Builders::BrovanBuildersInstaller::InstallWithoutViews(c);
         // The meeting room's kind sits beside the zones' own (it stands above the trial it sends cases to).
         if (!c.HasBinding<Brovan::Zones::BrovanZoneKinds>())
             c.Bind<Brovan::Zones::BrovanZoneKinds>()
                 .FromMethod([](DiContainer&) {
                     auto kinds = std::make_unique<Brovan::Zones::BrovanZoneKinds>();
                     Zones::BrovanZonesGameInstaller::AddKinds(*kinds);
                     Zones::MeetingRoomInstaller::AddKind(*kinds);
                     return kinds;
                 })
                 .AsSingle();
         Install<Zones::BrovanZonesGameInstaller>(c);
     }},
    // Gives way to a zones registry bound above the scene (tests bind a recording one).
    {"ZonesModuleInstaller", false,
     [](DiContainer& c) {
         if (!c.HasBinding<Tamsel::Zones::IZonesSystem>()) Install<Tamsel::Zones::ZonesModuleInstaller>(c);
     }},
};

constexpr Step officeToResolve[] = {
    {"OfficeRoomCallsInstaller", false, Install<Improvements::OfficeRoomCallsInstaller>},
    {"SpecialCasesCallsInstaller", false, Install<SpecialCases::SpecialCasesCallsInstaller>},
    {"SpecialCasesGameInstaller", false, Install<SpecialCases::SpecialCasesGameInstaller>},
    {"FlagsModuleInstaller", false,
     InstallUnlessBound<Brovan::Flags::IFlagsProviderService, Brovan::Flags::FlagsModuleInstaller>},
    // Give way to a quest system bound above the scene (tests bind a recording one).
    {"QuestsModuleInstaller", false,
     InstallUnlessBound<Brovan::Quests::IBrovanQuestSystem, Brovan::Quests::QuestsModuleInstaller>},
    // The ports of the game's own quest system.
    {"QuestsGameInstaller", false,
     [](DiContainer& c) {
         if (c.HasBinding<Brovan::Quests::BrovanQuestSystem>()) Install<Quests::QuestsGameInstaller>(c);
     }},
    {"TrialInstaller", false, InstallUnlessBound<Brovan::Trial::TrialSystem, Brovan::Trial::TrialInstaller>},
    // The trial's screens on the canvas, before the trial's stand-ins for them.
    {"TrialMenusInstaller", false, [](DiContainer& c) { UI::InstallTrialMenus(c); }},
    // The research tree on the canvas, before its stand-in.
    {"InvestigationMenusInstaller", false, [](DiContainer& c) { UI::InstallInvestigationMenus(c); }},
    // Gives way to a theatre bound above the scene (tests bind a recording one).
    {"TrialGameInstaller", false,
     [](DiContainer& c) {
         if (!c.HasBinding<Brovan::Trial::ITrialTheatreService>()) Install<Trial::TrialGameInstaller>(c);
     }},
    {"PurchasesGameInstaller", false, Install<Purchases::PurchasesGameInstaller>},
    {"VideoModuleInstaller", false,
     InstallUnlessBound<Brovan::Video::IVideoService, Brovan::Video::VideoModuleInstaller>},
    {"VideoGameInstaller", false,
     InstallUnlessBound<Brovan::Video::IVideoProfitsService, Brovan::Video::VideoGameInstaller>},
    {"VipGameInstaller", false, Install<Vip::VipGameInstaller>},
    {"GameplayEventsInstaller", false,
     InstallUnlessBound<Brovan::Events::IGameplayEventsListener, Events::GameplayEventsInstaller>},
    {"DialogFromFileInstaller", false, Install<DialogFromFile::DialogFromFileInstaller>},
    // Over the customer-support service (its local form: a log of the requests and the bundled FAQ page).
    {"HelpDeskCoreInstaller", false,
     [](DiContainer& c) {
         StandIn<Platform::HelpDesk::IHelpDeskService, Platform::HelpDesk::LocalHelpDeskService>(c);
         Install<Tamsel::Support::HelpDeskCoreInstaller>(c);
     }},
    {"ResolveServiceGameInstaller", false, Install<ResolveService::ResolveServiceGameInstaller>},
};

void Announce(const std::function<void(std::string_view)>& onStep, std::string_view name) {
    if (onStep) onStep(name);
}

template <std::size_t N>
void Run(const Step (&steps)[N], DiContainer& c, const std::function<void(std::string_view)>& onStep) {
    for (const Step& step : steps) {
        Announce(onStep, step.name);
        step.install(c);
    }
}

void BindSceneObject(DiContainer& c, std::string_view id, const BrovanGameInstaller::ObjectRef& object) {
    if (Platform::Engine::SceneObject* found = object.Get())
        c.Bind<Platform::Engine::SceneObject>().WithId(std::string(id)).FromInstance(*found);
}

template <std::size_t N>
void RunStandIns(const Step (&steps)[N], DiContainer& c) {
    for (const Step& step : steps)
        if (step.standIn) step.install(c);
}

} // namespace

void BrovanGameInstaller::DescribeFields(Platform::Fields::Fields<BrovanGameInstaller>& f) {
    using I = BrovanGameInstaller;
    f("gameSystem", &I::gameSystem).Required();
    f("cameraBounds", &I::cameraBounds);
    f("peoplePoolContainer", &I::peoplePoolContainer);
    f("buildJobPoolContainer", &I::buildJobPoolContainer);
    f("buildJobViewTemplate", &I::buildJobViewTemplate);
    f("commonPoolContainer", &I::commonPoolContainer);
    f("caseBubbleViewTemplate", &I::caseBubbleViewTemplate);
    f("investigationJobPoolContainer", &I::investigationJobPoolContainer);
    f("investigationJobViewTemplate", &I::investigationJobViewTemplate);
    f("officeDocumentsRequiredBubbleTemplate", &I::officeDocumentsRequiredBubbleTemplate);
    f("officeDocumentsRequiredBubbleContainer", &I::officeDocumentsRequiredBubbleContainer);
    f("employeeNeededViewTemplate", &I::employeeNeededViewTemplate);
    f("employeeNeededViewContainer", &I::employeeNeededViewContainer);
    f("upgradableZoneViewTemplate", &I::upgradableZoneViewTemplate);
    f("upgradableZoneViewContainer", &I::upgradableZoneViewContainer);
    f("paralegalDocumentsBubbleTemplate", &I::paralegalDocumentsBubbleTemplate);
    f("detectiveDocumentsBubbleTemplate", &I::detectiveDocumentsBubbleTemplate);
    f("archiveDocumentsBubbleTemplate", &I::archiveDocumentsBubbleTemplate);
    f("storageRoomBubblesContainer", &I::storageRoomBubblesContainer);
    f("clientAlertBubbleTemplates", &I::clientAlertBubbleTemplates);
    f("clientAlertBubblesContainer", &I::clientAlertBubblesContainer);
    f("zoneMoneyEffectTemplate", &I::zoneMoneyEffectTemplate);
    f("zoneMoneyEffectContainer", &I::zoneMoneyEffectContainer);
    f("peopleMoneyEffectTemplate", &I::peopleMoneyEffectTemplate);
    f("peopleMoneyEffectContainer", &I::peopleMoneyEffectContainer);
    f("deliveryWorkerDocumentsBubbleTemplate", &I::deliveryWorkerDocumentsBubbleTemplate);
    f("deliveryWorkerDocumentsBubbleContainer", &I::deliveryWorkerDocumentsBubbleContainer);
}

void BrovanGameInstaller::InstallBindings(DiContainer& container) { InstallBindings(container, {}); }

// Gives way to a clients registry bound above the scene (tests bind a recording one).
void BrovanGameInstaller::InstallClients(DiContainer& c) const {
    if (c.HasBinding<Brovan::Clients::IClientsSystem>()) return;
    std::vector<Clients::ClientAlertBubbleView*> bubbles;
    for (const ObjectRef& bubble : clientAlertBubbleTemplates)
        if (Platform::Engine::SceneObject* found = bubble.Get())
            if (auto* view = found->GetComponent<Clients::ClientAlertBubbleView>()) bubbles.push_back(view);
    Clients::ClientsGameInstaller(std::move(bubbles), clientAlertBubblesContainer.Get()).InstallBindings(c);
}

void BrovanGameInstaller::InstallBindings(DiContainer& c, const std::function<void(std::string_view)>& onStep) {
    Announce(onStep, "GameSystem");
    if (GameSystem* root = gameSystem.Get()) {
        c.Bind<GameSystem>().FromInstance(*root);
        c.Bind<IGameSaver>().FromInstance(*root);
    }
    Announce(onStep, "Camera");
    if (Platform::Engine::SceneObject* bounds = cameraBounds.Get())
        if (auto* camera = bounds->GetComponent<Platform::Engine::Camera>())
            c.Bind<Platform::Engine::Camera>().FromInstance(camera);
    // The game's buttons hand their drags to their scroll views unless the input filter names them.
    if (!c.HasBinding<Tamsel::Core::UI::IButtonShouldSendEventsService>())
        c.Bind<Tamsel::Core::UI::IButtonShouldSendEventsService>()
            .To<UI::BrovanButtonShouldSendEventsService>()
            .AsSingle();
    Run(awayToBonuses, c, onStep);
    // The camera-bounds component is bound here from the same object once the camera feature has it.
    Announce(onStep, "CameraBounds3d");
    // The employees' game installer is handed the delivery workers' bubble template and container.
    BindSceneObject(c, Employees::BrovanEmployeesGameInstaller::DELIVERY_BUBBLE_TEMPLATE,
                    deliveryWorkerDocumentsBubbleTemplate);
    BindSceneObject(c, Employees::BrovanEmployeesGameInstaller::DELIVERY_BUBBLE_CONTAINER,
                    deliveryWorkerDocumentsBubbleContainer);
    Run(casesToPathFinding, c, onStep);
    InstallClients(c);
    // One per entry of the game scene: the game root releases its buffers when the scene goes.
    Announce(onStep, "UnitWalkSystem");
    c.Bind<Walk::UnitWalkSystem>().AsSingle();
    // The people's game installer is handed the people pool container and the people money effect template and
    // container.
    BindSceneObject(c, People::BrovanPeopleGameInstaller::POOL_CONTAINER, peoplePoolContainer);
    BindSceneObject(c, People::BrovanPeopleGameInstaller::MONEY_FX_TEMPLATE, peopleMoneyEffectTemplate);
    BindSceneObject(c, People::BrovanPeopleGameInstaller::MONEY_FX_CONTAINER, peopleMoneyEffectContainer);
    Run(people, c, onStep);
    if (c.HasBinding<People::BrovanPeopleClasses>()) {
        Clients::ClientsGameInstaller::RegisterPeopleClass(c.Resolve<People::BrovanPeopleClasses>());
        Employees::DeliveryWorkers::RegisterPeopleClass(c.Resolve<People::BrovanPeopleClasses>());
    }
    Run(premiumToTravel, c, onStep);
    // The factory of the zones' template collection loaders (folder, prefix, container), in place of the
    // module's own installer.
    Announce(onStep, "TemplateCollectionLoader");
    c.Bind<TemplateCollection::TemplateCollectionLoader::Factory>().AsSingle();
    // The zones' game installer is handed its templates and containers (the case bubble, the investigation job,
    // the client alerts join with their pools).
    using Zones::BrovanZonesGameInstaller;
    BindSceneObject(c, BrovanZonesGameInstaller::BUILD_JOB_VIEW_TEMPLATE, buildJobViewTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::BUILD_JOB_POOL_CONTAINER, buildJobPoolContainer);
    BindSceneObject(c, BrovanZonesGameInstaller::DOCUMENTS_BUBBLE_TEMPLATE, officeDocumentsRequiredBubbleTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::DOCUMENTS_BUBBLE_CONTAINER, officeDocumentsRequiredBubbleContainer);
    BindSceneObject(c, BrovanZonesGameInstaller::EMPLOYEE_NEEDED_TEMPLATE, employeeNeededViewTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::EMPLOYEE_NEEDED_CONTAINER, employeeNeededViewContainer);
    BindSceneObject(c, BrovanZonesGameInstaller::UPGRADABLE_ZONE_TEMPLATE, upgradableZoneViewTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::UPGRADABLE_ZONE_CONTAINER, upgradableZoneViewContainer);
    BindSceneObject(c, BrovanZonesGameInstaller::MONEY_FX_TEMPLATE, zoneMoneyEffectTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::MONEY_FX_CONTAINER, zoneMoneyEffectContainer);
    BindSceneObject(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_TEMPLATES[0], paralegalDocumentsBubbleTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_TEMPLATES[1], archiveDocumentsBubbleTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_TEMPLATES[2], detectiveDocumentsBubbleTemplate);
    BindSceneObject(c, BrovanZonesGameInstaller::STORAGE_BUBBLE_CONTAINER, storageRoomBubblesContainer);
    Run(zones, c, onStep);
    Platform::Engine::SceneObject* bubble = caseBubbleViewTemplate.Get();
    Zones::MeetingRoomInstaller::InstallBindings(c, bubble ? bubble->GetComponent<Zones::CaseBubbleView>() : nullptr,
                                                 commonPoolContainer.Get());
    Run(officeToResolve, c, onStep);
}

void BrovanGameInstaller::InstallStandIns(DiContainer& c) {
    RunStandIns(awayToBonuses, c);
    RunStandIns(casesToPathFinding, c);
    RunStandIns(people, c);
    RunStandIns(premiumToTravel, c);
    RunStandIns(zones, c);
    RunStandIns(officeToResolve, c);
}

} // namespace Tamsel::Brovan::Game::Installer
