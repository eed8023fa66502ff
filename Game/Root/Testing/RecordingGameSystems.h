/*
 * Gathers the doubles of the game's systems around a single trace, so the order of calls across
 * systems can be compared with one list. A test builds the object, lets Bind place the doubles in
 * a container, runs the game root against that container, and compares the trace with the order
 * lists here. The object is itself the trace: most doubles receive it with a name that opens their
 * entries. Answers are set on the doubles or through the reference aliases at the end, and city
 * loading and release are driven by LoadCity and ReleaseCity.
 */
#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"
#include "Game/Balance/IBrovanBalanceService.h"
#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/Root/Testing/CallTrace.h"
#include "Game/Root/Testing/RecordingAway.h"
#include "Game/Root/Testing/RecordingAwayTime.h"
#include "Game/Root/Testing/RecordingBalance.h"
#include "Game/Root/Testing/RecordingBuilders.h"
#include "Game/Root/Testing/RecordingCamera.h"
#include "Game/Root/Testing/RecordingCity.h"
#include "Game/Root/Testing/RecordingCurrency.h"
#include "Game/Root/Testing/RecordingEndDialog.h"
#include "Game/Root/Testing/RecordingEnergy.h"
#include "Game/Root/Testing/RecordingPeople.h"
#include "Game/Root/Testing/RecordingFlags.h"
#include "Game/Root/Testing/RecordingManagers.h"
#include "Game/Root/Testing/RecordingMusic.h"
#include "Game/Root/Testing/RecordingNewVersionPopup.h"
#include "Game/Root/Testing/RecordingPrestige.h"
#include "Game/Root/Testing/RecordingPrizeClaim.h"
#include "Game/Root/Testing/RecordingPush.h"
#include "Game/Root/Testing/RecordingResourcesEffects.h"
#include "Game/Root/Testing/RecordingQuests.h"
#include "Game/Root/Testing/RecordingSales.h"
#include "Game/Root/Testing/RecordingSaveService.h"
#include "Game/Root/Testing/RecordingSeasons.h"
#include "Game/Root/Testing/RecordingSeasonUI.h"
#include "Game/Root/Testing/RecordingSession.h"
#include "Game/Root/Testing/RecordingSkills.h"
#include "Game/Root/Testing/RecordingSound.h"
#include "Game/Root/Testing/RecordingStatistics.h"
#include "Game/Root/Testing/RecordingTheatre.h"
#include "Game/Root/Testing/RecordingTimedJobs.h"
#include "Game/Root/Testing/RecordingTutorials.h"
#include "Game/Root/Testing/RecordingTutorialsHelper.h"
#include "Game/Root/Testing/RecordingUi.h"
#include "Game/Root/Testing/RecordingVideo.h"
#include "Game/Root/Testing/RecordingVip.h"
#include "Game/Root/Testing/RecordingZones.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"
#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"
#include "Modules/Investigation/Runtime/Testing/HeldRecordInvestigationSystem.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "Game/Root/Testing/RecordingSelect.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "Platform/DI/DiContainer.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// One recording double of every game system and service the game root and the game scene's steps use, all
// writing into this one trace. Bind puts them all in a container. A test that needs only some systems makes
// those doubles over a CallTrace of its own.
class RecordingGameSystems : public CallTrace {
public:
    // Each switch only decides whether Bind makes the binding. The doubles are members and exist
    // either way, so a test can still read or set one that was left unbound.
    struct Options {
        // The save service, prestige and the new-version popup (BrovanSaveGameInstaller binds them otherwise).
        bool saveServices = true;
        // Covers the ISessionService binding alone.
        bool session = true;
        // The away time and the away service.
        bool away = true;
        // Push messaging (the composed project binds its own).
        bool push = true;
    };

    // The game root's orders as this trace writes them.
    static const Strings& InitializeOrder() {
        // An entry is the double's name, a space and what it recorded; quests adds "all".
        // Marketing and music are missing here although both are in TickOrder. The list is built
        // on the first call and shared after that.
        static const Strings order{"flags Initialize",
                                   "builders Initialize",
                                   "quests Initialize all",
                                   "camera Initialize",
                                   "select Initialize",
                                   "currency Initialize",
                                   "people Initialize",
                                   "timedJobs Initialize",
                                   "statistics Initialize",
                                   "zones Initialize",
                                   "employees Initialize",
                                   "clients Initialize",
                                   "lawyers Initialize",
                                   "city Initialize",
                                   "investigation Initialize",
                                   "video Initialize",
                                   "managers Initialize",
                                   "managersView Initialize",
                                   "vip Initialize",
                                   "balance Initialize",
                                   "prestige Initialize",
                                   "prizeClaim Initialize",
                                   "seasons Initialize",
                                   "skills Initialize",
                                   "ui Initialize",
                                   "tutorials Initialize",
                                   "tutorialsHelper Initialize",
                                   "resourcesEffects Initialize",
                                   "energy Initialize",
                                   "reducer Initialize"};
        return order;
    }
    // One frame's ticks, with ui first and energy last. The entries hold no delta time, so the
    // list is the same for frames of any length.
    static const Strings& TickOrder() {
        static const Strings order{"ui Tick",      "music Tick",     "camera Tick",        "timedJobs Tick",
                                   "city Tick",    "zones Tick",     "video Tick",         "people Tick",
                                   "vip Tick",     "marketing Tick", "investigation Tick", "balance Tick",
                                   "seasons Tick", "skills Tick",    "lawyers Tick",       "energy Tick"};
        return order;
    }
    // Up to the city's release, which the rest waits for.
    static const Strings& DisposeOrderToTheCity() {
        // Close to InitializeOrder backwards, but not a mirror of it, so it can't be derived by
        // reversing: flags is first to start yet goes between managers and video, and tutorials
        // comes before tutorialsHelper in both lists. People appears here with ReleaseWorld, ahead
        // of the city, and its own Dispose follows in the second list. Prestige has no entry in
        // either one.
        static const Strings order{"energy Dispose",
                                   "resourcesEffects Dispose",
                                   "tutorials Dispose",
                                   "tutorialsHelper Dispose",
                                   "ui Dispose",
                                   "skills Dispose",
                                   "seasons Dispose",
                                   "prizeClaim Dispose",
                                   "balance Dispose",
                                   "vip Dispose",
                                   "managersView Dispose",
                                   "managers Dispose",
                                   "flags Dispose",
                                   "video Dispose",
                                   "investigation Dispose",
                                   "people ReleaseWorld",
                                   "city Dispose"};
        return order;
    }
    // The rest of the teardown, which continues the list above. With holdCityRelease set, these
    // entries belong after ReleaseCity; without it the city's task is complete at once, and the
    // two lists joined give the whole teardown. Reducer ends it, though it was also the last to
    // start.
    static const Strings& DisposeOrderAfterTheCity() {
        static const Strings order{"marketing Dispose", "lawyers Dispose",    "employees Dispose", "clients Dispose",
                                   "zones Dispose",     "statistics Dispose", "timedJobs Dispose", "people Dispose",
                                   "currency Dispose",  "select Dispose",     "camera Dispose",    "quests Dispose",
                                   "builders Dispose",  "reducer Dispose"};
        return order;
    }

    // The member initialisers below do all the work. Passing *this to them is sound because the
    // CallTrace base is complete before the first member is built.
    RecordingGameSystems() = default;

    // Binds each interface to a member of this object, so keep the object alive while the
    // container is in use. The first 36 bindings are made whatever the options say, and the other
    // seven hang on the four switches. A double added below needs its line here as well, or the
    // container won't know it.
    void Bind(Platform::DI::DiContainer& c, Options options) {
        c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(statistics);
        c.Bind<Camera::IBrovanCameraService>().FromInstance(camera);
        c.Bind<Tamsel::City::ICitySystem>().FromInstance(city);
        c.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(zones);
        c.Bind<Brovan::People::IBrovanPeopleSystem>().FromInstance(people);
        c.Bind<Tamsel::TimedJobs::ITimedJobsSystem>().FromInstance(timedJobs);
        c.Bind<Brovan::Currency::ICurrencyService>().FromInstance(currency);
        c.Bind<Tamsel::Select::ISelectService>().FromInstance(select);
        c.Bind<UI::IBrovanUISystem>().FromInstance(ui);
        c.Bind<Brovan::Flags::IFlagsProviderService>().FromInstance(flags);
        c.Bind<Brovan::Quests::IBrovanQuestSystem>().FromInstance(quests);
        c.Bind<Brovan::Video::IVideoService>().FromInstance(video);
        c.Bind<Tamsel::Managers::IManagerService>().FromInstance(managers);
        c.Bind<Tamsel::Managers::IManagersView>().FromInstance(managersView);
        c.Bind<Brovan::Vip::IBrovanVipService>().FromInstance(vip);
        c.Bind<Brovan::Employees::IEmployeesSystem>().FromInstance(employees);
        c.Bind<Brovan::Clients::IClientsSystem>().FromInstance(clients);
        c.Bind<Brovan::Clients::IMarketingSystem>().FromInstance(marketing);
        c.Bind<Brovan::Investigation::IInvestigationSystem>().FromInstance(investigation);
        c.Bind<Lawyers::ILawyersSystem>().FromInstance(lawyers);
        c.Bind<Audio::IMusicService>().FromInstance(music);
        c.Bind<Tamsel::Core::Audio::ISoundService>().FromInstance(sound);
        c.Bind<Tamsel::Tutorial::ITutorialsService>().FromInstance(tutorials);
        c.Bind<Tutorial::IBrovanTutorialsHelper>().FromInstance(tutorialsHelper);
        c.Bind<Brovan::Builders::IBuildersService>().FromInstance(builders);
        c.Bind<Brovan::Zones::IResourcesEffectsService>().FromInstance(resourcesEffects);
        c.Bind<Balance::IBrovanBalanceService>().FromInstance(balance);
        c.Bind<Brovan::Season::ISeasonsSystem>().FromInstance(seasons);
        c.Bind<Season::IBrovanSeasonPrizeClaimService>().FromInstance(prizeClaim);
        c.Bind<Season::ISeasonEndDialogService>().FromInstance(endDialog);
        c.Bind<Season::ISeasonUIAdapter>().FromInstance(seasonUI);
        c.Bind<Brovan::Skills::ISkillsSystem>().FromInstance(skills);
        c.Bind<Brovan::Energy::IEnergySystem>().FromInstance(energy);
        c.Bind<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService>().FromInstance(reducer);
        c.Bind<Sales::IUISalesAdapter>().FromInstance(sales);
        c.Bind<Brovan::Trial::ITrialTheatreService>().FromInstance(theatre);
        if (options.push) c.Bind<Core::IPushMessagingController>().FromInstance(push);
        // The three go together under one switch, so a container gets all of them from here or
        // none.
        if (options.saveServices) {
            c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
            c.Bind<IPrestigeService>().FromInstance(prestige);
            c.Bind<INewVersionPopupService>().FromInstance(newVersionPopup);
        }
        if (options.session) c.Bind<Brovan::Session::ISessionService>().FromInstance(session);
        // Time and service are bound as a pair, but they don't share state: the numbers given to
        // one don't reach the other.
        if (options.away) {
            c.Bind<Tamsel::Away::IAwayTimeService>().FromInstance(awayTime);
            c.Bind<Tamsel::Away::IAwayService>().FromInstance(away);
        }
    }

    // The string is the prefix of this double's entries. The order lists spell the same names, so
    // renaming one here without changing the lists makes the comparison fail.
    RecordingStatistics statistics{*this, "statistics"};
    RecordingCamera camera{*this, "camera"};
    RecordingCity city{*this, "city"};
    RecordingZones zones{*this, "zones"};
    RecordingPeople people{*this, "people"};
    RecordingTimedJobs timedJobs{*this, "timedJobs"};
    RecordingCurrency currency{*this, "currency"};
    RecordingSelect select{*this, "select"};
    RecordingUi ui{*this, "ui"};
    RecordingFlags flags{*this, "flags"};
    RecordingQuests quests{*this, "quests"};
    RecordingVideo video{*this, "video"};
    RecordingManagers managers{*this, "managers"};
    RecordingManagersView managersView{*this, "managersView"};
    RecordingVip vip{*this, "vip"};
    // Systems that need no answers of their own use the shared template directly, without a
    // struct. The plain life-cycle form is for those that don't tick, as with employees, clients
    // and reducer.
    RecordedLifeCycle<Brovan::Employees::IEmployeesSystem> employees{*this, "employees"};
    RecordedLifeCycle<Brovan::Clients::IClientsSystem> clients{*this, "clients"};
    // Ticked, so it shows up in TickOrder and in the teardown, but it has no place in
    // InitializeOrder.
    RecordedTicked<Brovan::Clients::IMarketingSystem> marketing{*this, "marketing"};
    // Wraps a testing class and not a bare interface: the template adds the recording on top of
    // what that class does.
    RecordedTicked<Brovan::Investigation::Testing::HeldRecordInvestigationSystem> investigation{*this, "investigation"};
    RecordedTicked<Lawyers::ILawyersSystem> lawyers{*this, "lawyers"};
    RecordingMusic music{*this, "music"};
    RecordingSound sound{*this, "sound"};
    RecordingTutorials tutorials{*this, "tutorials"};
    RecordingTutorialsHelper tutorialsHelper{*this, "tutorialsHelper"};
    RecordingPrestige prestige{*this, "prestige"};
    RecordingBuilders builders{*this, "builders"};
    RecordingResourcesEffects resourcesEffects{*this, "resourcesEffects"};
    RecordingBalance balance{*this, "balance"};
    RecordingSession session{*this, "session"};
    RecordingSeasons seasons{*this, "seasons"};
    RecordingPrizeClaim prizeClaim{*this, "prizeClaim"};
    RecordingEndDialog endDialog{*this, "endDialog"};
    // Built without the trace, as are awayTime and sales. They only supply answers, so a test
    // checks their effect through what other doubles record.
    RecordingSeasonUI seasonUI;
    RecordingSkills skills{*this, "skills"};
    RecordingSaveService save{*this, "save"};
    RecordingEnergy energy{*this, "energy"};
    RecordedLifeCycle<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService> reducer{*this, "reducer"};
    RecordingNewVersionPopup newVersionPopup{*this, "newVersionPopup"};
    // Its current time is set as awayTime.now, since the aliases below cover only the start.
    RecordingAwayTime awayTime;
    RecordingAway away{*this, "away"};
    RecordingSales sales;
    RecordingTheatre theatre{*this, "theatre"};
    RecordingPush push{*this, "push"};

    // The earlier spellings, for tests written against them: the answers now stand on the doubles.
    using Part = TracePart;
    // The template aliases keep the nested spelling working, so RecordingGameSystems::LifeCycle<I>
    // names the same type as RecordedLifeCycle<I>.
    template <class I>
    using LifeCycle = RecordedLifeCycle<I>;
    template <class I>
    using Ticked = RecordedTicked<I>;
    using SaveService = RecordingSaveService;
    // From here on these are references into the doubles, not copies: setting tutorialRunning to
    // true changes tutorialsHelper.running itself. They have to stay below the doubles, since
    // members are initialised in the order of declaration and a reference should bind to an object
    // that is already built.
    bool& tutorialRunning = tutorialsHelper.running;
    bool& salesVisible = sales.visible;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>>& activeSales = sales.active;
    std::set<std::string>& buyableSales = sales.buyable;
    // Existing, active and post-season are three separate flags, and setting one leaves the others
    // alone.
    bool& seasonExists = seasons.exists;
    bool& seasonActive = seasons.active;
    bool& postSeasonActive = seasons.postSeasonActive;
    // The offers sit on the season UI double, apart from the season's own state, so an active
    // season doesn't make an offer visible.
    bool& premiumOfferVisible = seasonUI.premiumOfferVisible;
    bool& managerOfferVisible = seasonUI.managerOfferVisible;
    bool& packOfferVisible = seasonUI.packOfferVisible;
    bool& postSeasonOfferVisible = seasonUI.postSeasonOfferVisible;
    // Not linked to realTimeAway: with a start of 100 and awayTime.now at 160, the away service
    // still reports 0 seconds until realTimeAway is set to 60.
    std::int32_t& timeAwayStart = awayTime.start;
    std::int32_t& realTimeAway = away.realTimeAway;
    // The money each simulation returns, whatever number of seconds it is asked for: 50 stays 50
    // for one second or a thousand.
    double& simulatedMoney = away.simulatedMoney;
    // Read at the moment the city is disposed, so set it before the teardown starts. Changing it
    // later neither holds nor frees a release already under way.
    bool& holdCityRelease = city.holdRelease;
    std::set<std::string>& zonesThatFail = zones.failing;
    // Completes the task of the latest held Dispose, so call it after the teardown has reached the
    // city.
    void ReleaseCity() { city.Release(); }
    // Call it before any step that needs a current city, because until then the city system
    // answers null. Calling it changes the state at once and adds no entry of its own.
    void LoadCity() { city.Load(); }
};

} // namespace Tamsel::Brovan::Game::Testing
