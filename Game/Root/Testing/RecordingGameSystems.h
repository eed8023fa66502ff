#pragma once

#include "Core/Game/Notifications/IPushMessagingController.h"
#include "Game/Audio/IMusicService.h"
#include "Game/Audio/ISoundService.h"
#include "Game/Balance/IBrovanBalanceService.h"
#include "Game/Camera/IBrovanCameraService.h"
#include "Game/Lawyers/ILawyersSystem.h"
#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Save/Ports/INewVersionPopupService.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Season/IBrovanSeasonEndDialogService.h"
#include "Game/Season/IBrovanSeasonPrizeClaimService.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Tutorial/IBrovanTutorialsHelper.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISalesMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"
#include "Modules/Clients/Runtime/Primary/IMarketingSystem.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Employees/Runtime/Primary/IEmployeesSystem.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Managers/Runtime/Primary/IManagerService.h"
#include "Modules/Managers/Runtime/Secondary/IManagersView.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"
#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Trial/Runtime/Primary/ITrialTheatreService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/away/Runtime/Primary/AwaySimulationResult.h"
#include "packages/away/Runtime/Primary/IAwayService.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"
#include "packages/city/Runtime/Primary/CityController.h"
#include "packages/city/Runtime/Primary/ICitySystem.h"
#include "packages/city/Runtime/Secondary/ICityView.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/select/Runtime/Primary/ISelectService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "packages/tutorial/Runtime/Primary/ITutorialsService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/DI/DiContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Testing {

// Recording stand-ins of every game system and service the game root and the game scene's steps use. Each
// call goes into one trace as "<system> <operation>" (e.g. "flags Initialize", "ui Tick", "money 50 Welcome
// Welcome", "zones Create COURT_01"), so that a test compares the order of calls across systems. An entry in
// `throwing` makes the call that records it throw after recording. Menus close at once unless
// `closeMenusAtOnce` is false; then CloseMenus closes the ones open. Bind puts them all in a container.
class RecordingGameSystems {
public:
    using Strings = std::vector<std::string>;

    Strings trace;
    std::set<std::string> throwing;
    // Called after each entry is written.
    std::function<void(const std::string&)> observer;
    // The delta times every Tick was given.
    std::vector<float> deltaTimes;

    // What the stand-ins answer.
    bool tutorialRunning = false;
    bool salesVisible = false;
    std::vector<std::shared_ptr<BrovanSaleDynamicModel>> activeSales;
    std::set<std::string> buyableSales;
    bool seasonExists = false, seasonActive = false, postSeasonActive = false;
    bool premiumOfferVisible = false, managerOfferVisible = false, packOfferVisible = false,
         postSeasonOfferVisible = false;
    std::int32_t timeAwayStart = 0;
    std::int32_t realTimeAway = 0;
    double simulatedMoney = 0.0;
    bool closeMenusAtOnce = true;
    // The city's release waits for ReleaseCity while set.
    bool holdCityRelease = false;
    // Zone ids for which Create gives nothing.
    std::set<std::string> zonesThatFail;

    struct Options {
        // The save service, prestige and the new-version popup (BrovanSaveGameInstaller binds them otherwise).
        bool saveServices = true;
        bool session = true;
        // The away time and the away service.
        bool away = true;
    };

    // The game root's orders as this trace writes them.
    static const Strings& InitializeOrder() {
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
    static const Strings& TickOrder() {
        static const Strings order{"ui Tick",      "music Tick",     "camera Tick",        "timedJobs Tick",
                                   "city Tick",    "zones Tick",     "video Tick",         "people Tick",
                                   "vip Tick",     "marketing Tick", "investigation Tick", "balance Tick",
                                   "seasons Tick", "skills Tick",    "lawyers Tick",       "energy Tick"};
        return order;
    }
    // Up to the city's release, which the rest waits for.
    static const Strings& DisposeOrderToTheCity() {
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
                                   "city Dispose"};
        return order;
    }
    static const Strings& DisposeOrderAfterTheCity() {
        static const Strings order{"marketing Dispose", "lawyers Dispose",    "employees Dispose", "clients Dispose",
                                   "zones Dispose",     "statistics Dispose", "timedJobs Dispose", "people Dispose",
                                   "currency Dispose",  "select Dispose",     "camera Dispose",    "quests Dispose",
                                   "builders Dispose",  "reducer Dispose"};
        return order;
    }

    RecordingGameSystems() = default;
    RecordingGameSystems(const RecordingGameSystems&) = delete;
    RecordingGameSystems& operator=(const RecordingGameSystems&) = delete;

    void Record(const std::string& entry) {
        trace.push_back(entry);
        if (observer) observer(entry);
        if (throwing.contains(entry)) throw std::runtime_error(entry + " failed");
    }
    // The trace's entries that start with one of the prefixes, in order.
    Strings Only(const std::vector<std::string>& prefixes) const {
        Strings kept;
        for (const std::string& entry : trace)
            for (const std::string& prefix : prefixes)
                if (entry.rfind(prefix, 0) == 0) {
                    kept.push_back(entry);
                    break;
                }
        return kept;
    }
    void CloseMenus() {
        std::vector<std::function<void()>> closing;
        closing.swap(openMenus);
        for (auto& close : closing) close();
    }
    void ReleaseCity() { cityRelease.SetResult(); }

    // The city loaded (null before LoadCity): a city whose view records SetupCameraBounds.
    void LoadCity() { city.loaded.View = &city.view; }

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
        c.Bind<Brovan::Managers::IManagerService>().FromInstance(managers);
        c.Bind<Brovan::Managers::IManagersView>().FromInstance(managersView);
        c.Bind<Brovan::Vip::IBrovanVipService>().FromInstance(vip);
        c.Bind<Brovan::Employees::IEmployeesSystem>().FromInstance(employees);
        c.Bind<Brovan::Clients::IClientsSystem>().FromInstance(clients);
        c.Bind<Brovan::Clients::IMarketingSystem>().FromInstance(marketing);
        c.Bind<Brovan::Investigation::IInvestigationSystem>().FromInstance(investigation);
        c.Bind<Lawyers::ILawyersSystem>().FromInstance(lawyers);
        c.Bind<Audio::IMusicService>().FromInstance(music);
        c.Bind<Audio::ISoundService>().FromInstance(sound);
        c.Bind<Tamsel::Tutorial::ITutorialsService>().FromInstance(tutorials);
        c.Bind<Tutorial::IBrovanTutorialsHelper>().FromInstance(tutorialsHelper);
        c.Bind<Brovan::Builders::IBuildersService>().FromInstance(builders);
        c.Bind<Brovan::Zones::IResourcesEffectsService>().FromInstance(resourcesEffects);
        c.Bind<Balance::IBrovanBalanceService>().FromInstance(balance);
        c.Bind<Brovan::Season::ISeasonsSystem>().FromInstance(seasons);
        c.Bind<Season::IBrovanSeasonPrizeClaimService>().FromInstance(prizeClaim);
        c.Bind<Season::IBrovanSeasonEndDialogService>().FromInstance(endDialog);
        c.Bind<Season::ISeasonUIAdapter>().FromInstance(seasonUI);
        c.Bind<Brovan::Skills::ISkillsSystem>().FromInstance(skills);
        c.Bind<Brovan::Energy::IEnergySystem>().FromInstance(energy);
        c.Bind<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService>().FromInstance(reducer);
        c.Bind<Sales::IUISalesAdapter>().FromInstance(sales);
        c.Bind<Brovan::Trial::ITrialTheatreService>().FromInstance(theatre);
        c.Bind<Core::IPushMessagingController>().FromInstance(push);
        if (options.saveServices) {
            c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
            c.Bind<IPrestigeService>().FromInstance(prestige);
            c.Bind<INewVersionPopupService>().FromInstance(newVersionPopup);
        }
        if (options.session) c.Bind<Brovan::Session::ISessionService>().FromInstance(session);
        if (options.away) {
            c.Bind<Tamsel::Away::IAwayTimeService>().FromInstance(awayTime);
            c.Bind<Tamsel::Away::IAwayService>().FromInstance(away);
        }
    }

    // Writes "<name> <operation>" into the owner's trace.
    struct Part {
        Part(RecordingGameSystems& owner, std::string name) : owner(owner), name(std::move(name)) {}
        void Record(const std::string& operation) const { owner.Record(name + " " + operation); }
        void RecordTick(float deltaTime) const {
            owner.deltaTimes.push_back(deltaTime);
            Record("Tick");
        }
        RecordingGameSystems& owner;
        std::string name;
    };
    // Initialize and Dispose, and Tick for the systems ticked.
    template <class I>
    struct LifeCycle : Part, I {
        using Part::Part;
        void Initialize() override { Record("Initialize"); }
        void Dispose() override { Record("Dispose"); }
    };
    template <class I>
    struct Ticked : LifeCycle<I> {
        using LifeCycle<I>::LifeCycle;
        void Tick(float deltaTime) override { this->RecordTick(deltaTime); }
    };

    struct Header : UI::BrovanHeader {
        explicit Header(RecordingGameSystems& owner) : part(owner, "header") {}
        void Show(bool money, bool prestige, bool builders, bool gems, bool tokens, bool seasonPoints) override {
            part.Record(blockShow ? "Show (blocked)" : "Show");
            BrovanHeader::Show(money, prestige, builders, gems, tokens, seasonPoints);
        }
        void Hide() override {
            part.Record("Hide");
            BrovanHeader::Hide();
        }
        void Refresh() override { part.Record("Refresh"); }
        void ForceGemsShow() override {
            part.Record("ForceGemsShow");
            BrovanHeader::ForceGemsShow();
        }
        Part part;
    };

    struct Ui : Ticked<UI::IBrovanUISystem>,
                UI::IWelcomeMenuController,
                UI::ISalesMenuController,
                UI::ISeasonOfferMenuController,
                UI::IPostSeasonOfferMenuController {
        using Ticked::Ticked;
        void ShowMainMenu(std::function<void()> onFinished) override {
            Record("ShowMainMenu");
            if (onFinished) onFinished();
        }
        UI::BrovanHeader& Header() override { return header; }
        UI::IWelcomeMenuController& WelcomeMenuController() override { return *this; }
        UI::ISalesMenuController& SalesMenuController() override { return *this; }
        UI::ISeasonOfferMenuController& SeasonOfferMenuController() override { return *this; }
        UI::IPostSeasonOfferMenuController& PostSeasonOfferMenuController() override { return *this; }

        void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) override {
            Record("ShowWelcomeMenu " + std::to_string(static_cast<long long>(result ? result->MoneyBalance() : -1)));
            Open([this] {
                std::map<int, std::function<void()>> listeners = hideListeners;
                for (auto& [id, listener] : listeners) listener();
            });
        }
        int AddHideListener(std::function<void()> listener) override {
            hideListeners.emplace(++lastListener, std::move(listener));
            return lastListener;
        }
        void RemoveHideListener(int id) override { hideListeners.erase(id); }
        void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) override {
            Record("ShowSalesMenu " + (sale ? sale->id : std::string("?")));
            Open(std::move(onClose));
        }
        void ShowMenu(const Season::SeasonOfferContent& pass, const Season::SeasonOfferContent& manager,
                      const Season::SeasonOfferContent& pack, std::function<void()> onClose) override {
            Record("ShowSeasonOfferMenu " + pass.inAppId + " " + manager.inAppId + " " + pack.inAppId);
            Open(std::move(onClose));
        }
        void ShowMenu(std::function<void()> onClose) override {
            Record("ShowPostSeasonOfferMenu");
            Open(std::move(onClose));
        }
        void Open(std::function<void()> close) {
            if (owner.closeMenusAtOnce)
                close();
            else
                owner.openMenus.push_back(std::move(close));
        }

        RecordingGameSystems::Header header{owner};
        std::map<int, std::function<void()>> hideListeners;
        int lastListener = 0;
    };

    struct CityView : Part, Tamsel::City::ICityView {
        using Part::Part;
        void SetupCameraBounds() override { Record("SetupCameraBounds"); }
    };
    struct City : Part, Tamsel::City::ICitySystem {
        using Part::Part;
        void Initialize() override { Record("Initialize"); }
        void Tick(float deltaTime) override { RecordTick(deltaTime); }
        Platform::Async::Task<> Dispose() override {
            Record("Dispose");
            if (!owner.holdCityRelease) return Platform::Async::Task<>::Completed();
            owner.cityRelease = {};
            return owner.cityRelease.GetTask();
        }
        Tamsel::City::CityController* CurrentLoadedCity() const override {
            return loaded.View ? const_cast<Tamsel::City::CityController*>(&loaded) : nullptr;
        }
        Tamsel::City::CityController loaded;
        CityView view{owner, "city"};
    };

    struct Zone : Brovan::Zones::BrovanZoneController {
        Zone(RecordingGameSystems& owner, const std::string& id, const std::string& templateId)
            : BrovanZoneController(MakeModel(id, templateId)), part(owner, "zone " + id) {}
        static std::unique_ptr<Tamsel::Zones::ZoneModel> MakeModel(const std::string& id,
                                                                   const std::string& templateId) {
            auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
            row->id = templateId;
            return std::make_unique<Tamsel::Zones::ZoneModel>(id, std::move(row));
        }
        void BindViewInternal(Tamsel::Zones::IZoneView&) override { part.Record("BindView"); }
        void RefreshZoneLogicInternal() override {
            part.Record("RefreshZoneLogic level " + std::to_string(Model().level));
        }
        void RefreshBuildIndicator() override { part.Record("RefreshBuildIndicator"); }
        Part part;
    };
    struct Zones : Ticked<Tamsel::Zones::IZonesSystem> {
        using Ticked::Ticked;
        Tamsel::Zones::ZoneController* Create(const std::string& id, const std::string& templateId) override {
            Record("Create " + id);
            if (id.empty() || owner.zonesThatFail.contains(id)) return nullptr;
            auto& zone = registered[id];
            if (!zone) zone = std::make_unique<Zone>(owner, id, templateId);
            return zone.get();
        }
        void Remove(const std::string& id) override {
            Record("Remove " + id);
            registered.erase(id);
        }
        Tamsel::Zones::ZoneController* Find(const std::string& id) const override {
            auto found = registered.find(id);
            return found == registered.end() ? nullptr : found->second.get();
        }
        std::vector<Tamsel::Zones::ZoneController*> Find(const Filter& filter) const override {
            std::vector<Tamsel::Zones::ZoneController*> found;
            for (const auto& [id, zone] : registered)
                if (filter(*zone)) found.push_back(zone.get());
            return found;
        }
        Tamsel::Zones::ZoneController* FindFirst(const Filter& filter) const override {
            std::vector<Tamsel::Zones::ZoneController*> found = Find(filter);
            return found.empty() ? nullptr : found.front();
        }
        std::map<std::string, std::unique_ptr<Zone>> registered;
    };

    struct Money : Tamsel::Currency::ICurrencyController {
        explicit Money(RecordingGameSystems& owner) : part(owner, "money") {}
        const std::string& CurrencyType() const override { return type; }
        void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                       const std::string& tag) override {
            part.Record(std::to_string(static_cast<long long>(amount)) + " " + itemType + " " + itemId +
                        (tag.empty() ? "" : " " + tag));
        }
        bool CanAffordCurrencyPrice(double) const override { return false; }
        bool SpendAmount(double, const std::string&, const std::string&, const std::string&) override { return false; }
        void SetAmount(double, const std::string&) override {}
        double GetAmount() const override { return 0; }
        double GetAmountPending() const override { return 0; }
        void SetAmountPending(double) override {}
        double GetAccumulatedAmount() const override { return 0; }
        double GetLifeTimeAmount() const override { return 0; }
        void ResetCurrency() override {}
        void Load() override {}
        void Save() override {}
        void SetSendAnalytics(bool) override {}
        Part part;
        std::string type = "money";
    };
    struct Currency : LifeCycle<Brovan::Currency::ICurrencyService> {
        using LifeCycle::LifeCycle;
        void LoadPersistentData(const Brovan::Currency::CurrenciesSaveData&) override {}
        Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
        Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string& type) override {
            return type == money.type ? &money : nullptr;
        }
        Tamsel::Currency::ICurrencyController* MoneyController() override { return &money; }
        Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return nullptr; }
        Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return nullptr; }
        Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
            return nullptr;
        }
        Money money{owner};
    };

    struct Statistics : LifeCycle<Tamsel::Statistics::IStatisticsSystem> {
        using LifeCycle::LifeCycle;
        std::int32_t GetInt(const std::string&) const override { return 0; }
        double GetDouble(const std::string&) const override { return 0; }
        float GetFloat(const std::string&) const override { return 0; }
        void SetInt(const std::string&, std::int32_t) override {}
        void SetDouble(const std::string&, double) override {}
        void SetFloat(const std::string&, float) override {}
        void AddInt(const std::string&, std::int32_t) override {}
        void AddDouble(const std::string&, double) override {}
        void AddFloat(const std::string&, float) override {}
        void Save() override {}
    };

    struct Quests : Part, Brovan::Quests::IBrovanQuestSystem {
        using Part::Part;
        void Initialize(const std::vector<std::string>& groups) override {
            Record(groups.empty() ? "Initialize all" : "Initialize " + std::to_string(groups.size()));
        }
        void RefreshActiveQuestGroup() override { Record("RefreshActiveQuestGroup"); }
        void Dispose() override { Record("Dispose"); }
    };
    struct Managers : LifeCycle<Brovan::Managers::IManagerService> {
        using LifeCycle::LifeCycle;
        void InitializeScene(Brovan::Managers::IManagersView&) override { Record("InitializeScene"); }
        int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    };
    struct Vip : Ticked<Brovan::Vip::IBrovanVipService> {
        using Ticked::Ticked;
        void CreateDefaultVip() override { Record("CreateDefaultVip"); }
    };
    struct Music : Part, Audio::IMusicService {
        using Part::Part;
        void Tick(float deltaTime) override { RecordTick(deltaTime); }
        void PlayMusicLoop(const std::string& song) override { Record("PlayMusicLoop " + song); }
        void StopMusic() override { Record("StopMusic"); }
        void PlayMusic() override { Record("PlayMusic"); }
        void SetVolume(float volume) override { Record("SetVolume " + std::to_string(volume)); }
        float SavedVolume() const override { return 0.25f; }
    };
    struct Sound : Part, Audio::ISoundService {
        using Part::Part;
        void SetVolume(float volume) override { Record("SetVolume " + std::to_string(volume)); }
        float SavedVolume() const override { return 0.5f; }
        void PlaySound(const std::string& name) override { Record("PlaySound " + name); }
    };
    struct TutorialsHelper : LifeCycle<Tutorial::IBrovanTutorialsHelper> {
        using LifeCycle::LifeCycle;
        bool IsAnyTutorialRunning() const override { return owner.tutorialRunning; }
        void Enable() override { Record("Enable"); }
        void TryStartAnyTutorial() override { Record("TryStartAnyTutorial"); }
        bool TryStartTutorialAfterMenuOpens(const std::string&) override { return false; }
        bool TryStartTutorialAfterMenuCloses() override { return false; }
        bool TryStartBuildRelatedTutorial(const Tamsel::Zones::ZoneController&) override { return false; }
        bool TryStartTutorialAfterTrialEnds() override { return false; }
        bool TryStartProcedureStartTutorial() override { return false; }
        bool TryStartProcedureFinishTutorial() override { return false; }
        bool TryStartCurrencyRelatedTutorials() override { return false; }
        bool TryStartTutorial(Tutorial::eBrovanTutorial) override { return false; }
    };
    struct Prestige : Part, IPrestigeService {
        using Part::Part;
        void Initialize() override { Record("Initialize"); }
        void RefreshPrestige() override { Record("RefreshPrestige"); }
        std::int32_t CurrentPrestige() const override { return 0; }
        void AddStar() override { Record("AddStar"); }
        std::string BonusName() const override { return "GLOBAL_PRESTIGE"; }
    };
    struct Builders : LifeCycle<Brovan::Builders::IBuildersService> {
        using LifeCycle::LifeCycle;
        void StartService() override { Record("StartService"); }
    };
    struct Session : Part, Brovan::Session::ISessionService {
        using Part::Part;
        void AddActiveSessionToCount() override { Record("AddActiveSessionToCount"); }
        int GetSessionCount() const override { return 0; }
        int GetDaysSinceFirstSession() const override { return 0; }
        float GetHoursSinceFirstSession() const override { return 0.0f; }
    };
    struct SeasonRecord : Part, Brovan::Season::SeasonController {
        using Part::Part;
        bool TryStartSeason(bool forceStart) override {
            Record(forceStart ? "TryStartSeason forced" : "TryStartSeason");
            return false;
        }
        void RecheckClaimedPrizes() override { Record("RecheckClaimedPrizes"); }
        void OnSeasonMilestoneAchieved() override { Record("OnSeasonMilestoneAchieved"); }
    };
    struct Seasons : Ticked<Brovan::Season::ISeasonsSystem> {
        using Ticked::Ticked;
        bool HasSeason() const override { return owner.seasonExists; }
        bool IsSeasonActive() const override { return owner.seasonActive; }
        bool IsPostSeasonActive() const override { return owner.postSeasonActive; }
        Brovan::Season::SeasonController* CurrentSeason() const override {
            return owner.seasonExists ? const_cast<SeasonRecord*>(&current) : nullptr;
        }
        SeasonRecord current{owner, "season"};
    };
    struct PrizeClaim : LifeCycle<Season::IBrovanSeasonPrizeClaimService> {
        using LifeCycle::LifeCycle;
        void SetClaimPrizesLocked(bool value) override {
            locked = value;
            Record(value ? "Lock" : "Unlock");
        }
        bool ClaimPrizesLocked() const override { return locked; }
        void CheckPrizeClaim() override { Record("CheckPrizeClaim"); }
        bool locked = true;
    };
    struct EndDialog : Part, Season::IBrovanSeasonEndDialogService {
        using Part::Part;
        void SetCanDisplayDialogs(bool value) override { Record(value ? "Allow" : "Forbid"); }
        void TryShowEndDialog() override { Record("TryShowEndDialog"); }
    };
    struct SeasonUI : Season::ISeasonUIAdapter {
        explicit SeasonUI(RecordingGameSystems& owner) : owner(owner) {}
        bool ShouldPremiumOfferBeVisible() const override { return owner.premiumOfferVisible; }
        bool ShouldManagerOfferBeVisible() const override { return owner.managerOfferVisible; }
        bool ShouldPackOfferBeVisible() const override { return owner.packOfferVisible; }
        bool ShouldPostSeasonOfferBeVisible() const override { return owner.postSeasonOfferVisible; }
        Season::SeasonOfferContent GetSeasonPremiumPassOfferContent() const override { return {"pass"}; }
        Season::SeasonOfferContent GetSeasonManagerOfferContent() const override { return {"manager"}; }
        Season::SeasonOfferContent GetSeasonPackOfferContent() const override { return {"pack"}; }
        void TryShowPendingPrizes() override {}
        RecordingGameSystems& owner;
    };
    struct Skills : Ticked<Brovan::Skills::ISkillsSystem> {
        using Ticked::Ticked;
        void RefreshAllSkills() override { Record("RefreshAllSkills"); }
    };
    struct SaveService : Part, Tamsel::Save::ISaveService {
        using Part::Part;
        void Initialize() override { Record("Initialize"); }
        void Dispose() override { Record("Dispose"); }
        void Load(Tamsel::Save::ISaveDataEventListener*) override { Record("Load"); }
        void Save(Tamsel::Save::ISaveDataEventListener* listener) override {
            Record(listener ? "Save (listener)" : "Save");
        }
        void ForceSaveInRemote(Tamsel::Save::ISaveDataEventListener* listener) override {
            Record(listener ? "ForceSaveInRemote (listener)" : "ForceSaveInRemote");
        }
        void ResetPersistentModel() override { Record("ResetPersistentModel"); }
        std::shared_ptr<Tamsel::Save::GamePersistentModelBase> PersistentModelBase() const override { return root; }
        std::shared_ptr<Tamsel::Save::GamePersistentModelBase> LastSerializedModelBase() const override {
            return nullptr;
        }
        std::shared_ptr<Tamsel::Save::GamePersistentModelBase> root;
    };
    struct NewVersionPopup : Part, INewVersionPopupService {
        using Part::Part;
        Platform::Async::Task<> ShowNewVersionPopup() override {
            Record("ShowNewVersionPopup");
            if (owner.closeMenusAtOnce) return Platform::Async::Task<>::Completed();
            Platform::Async::TaskCompletionSource<> closed;
            owner.openMenus.push_back([closed]() mutable { closed.SetResult(); });
            return closed.GetTask();
        }
    };
    struct AwayTime : Tamsel::Away::IAwayTimeService {
        explicit AwayTime(RecordingGameSystems& owner) : owner(owner) {}
        std::int32_t CalculateTimeAwayStartTime() const override { return owner.timeAwayStart; }
        RecordingGameSystems& owner;
    };
    struct Away : Part, Tamsel::Away::IAwayService {
        using Part::Part;
        std::int32_t CalculateRealTimeAway() const override { return owner.realTimeAway; }
        std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override {
            Record("SimulateGame " + std::to_string(seconds));
            return std::make_shared<Tamsel::Away::AwaySimulationResult>(owner.simulatedMoney);
        }
    };
    struct SalesAdapter : Sales::IUISalesAdapter {
        explicit SalesAdapter(RecordingGameSystems& owner) : owner(owner) {}
        bool ShouldSalesBeVisible() const override { return owner.salesVisible; }
        std::vector<std::shared_ptr<BrovanSaleDynamicModel>> GetActiveSales() const override {
            return owner.activeSales;
        }
        bool CanBuyActiveSale(const BrovanSaleDynamicModel& sale) const override {
            return owner.buyableSales.contains(sale.id);
        }
        RecordingGameSystems& owner;
    };
    struct Theatre : Part, Brovan::Trial::ITrialTheatreService {
        using Part::Part;
        void MakeCharactersLeave() override { Record("MakeCharactersLeave"); }
    };
    struct Push : Part, Core::IPushMessagingController {
        using Part::Part;
        void Dispose() override { Record("Dispose"); }
    };

    std::vector<std::function<void()>> openMenus;
    Platform::Async::TaskCompletionSource<> cityRelease;

    Statistics statistics{*this, "statistics"};
    Ticked<Camera::IBrovanCameraService> camera{*this, "camera"};
    City city{*this, "city"};
    Zones zones{*this, "zones"};
    Ticked<Brovan::People::IBrovanPeopleSystem> people{*this, "people"};
    // Holds no jobs: the game root only drives the registry.
    struct TimedJobs : Ticked<Tamsel::TimedJobs::ITimedJobsSystem> {
        using Ticked::Ticked;
        using Job = std::shared_ptr<Tamsel::TimedJobs::TimedJobController>;
        std::vector<Tamsel::TimedJobs::TimedJobController*> CurrentJobs() const override { return {}; }
        Job Create(float, Tamsel::TimedJobs::TimedJobEffects, Tamsel::TimedJobs::ITimedJobEventsListener*) override {
            return nullptr;
        }
        Job CreateWithSpeedFactor(float, Tamsel::TimedJobs::TimedJobEffects,
                                  std::shared_ptr<Tamsel::TimedJobs::ITimedJobSpeedFactorService>,
                                  Tamsel::TimedJobs::ITimedJobEventsListener*) override {
            return nullptr;
        }
        Job Find(std::int32_t) const override { return nullptr; }
        std::vector<Tamsel::TimedJobs::TimedJobController*> Find(const Filter&) const override { return {}; }
    } timedJobs{*this, "timedJobs"};
    Currency currency{*this, "currency"};
    LifeCycle<Tamsel::Select::ISelectService> select{*this, "select"};
    Ui ui{*this, "ui"};
    struct HeldFlags : LifeCycle<Brovan::Flags::IFlagsProviderService> {
        using LifeCycle::LifeCycle;
        void SetFlag(const std::string&, const std::string&) override {}
        bool GetFlag(const std::string&, const std::string&) const override { return false; }
        bool GetAndSetFlag(const std::string&, const std::string&) override { return false; }
        void ResetAllFlags(const std::string&) override {}
        // The save's records pass through untouched.
        Brovan::Flags::FlagsPersistentModel GeneratePersistentData() const override { return held; }
        void LoadPersistentData(const Brovan::Flags::FlagsPersistentModel* record) override {
            if (record) held = *record;
        }
        Brovan::Flags::FlagsPersistentModel held;
    };
    HeldFlags flags{*this, "flags"};
    Quests quests{*this, "quests"};
    Ticked<Brovan::Video::IVideoService> video{*this, "video"};
    Managers managers{*this, "managers"};
    LifeCycle<Brovan::Managers::IManagersView> managersView{*this, "managersView"};
    Vip vip{*this, "vip"};
    LifeCycle<Brovan::Employees::IEmployeesSystem> employees{*this, "employees"};
    LifeCycle<Brovan::Clients::IClientsSystem> clients{*this, "clients"};
    Ticked<Brovan::Clients::IMarketingSystem> marketing{*this, "marketing"};
    Ticked<Brovan::Investigation::IInvestigationSystem> investigation{*this, "investigation"};
    Ticked<Lawyers::ILawyersSystem> lawyers{*this, "lawyers"};
    Music music{*this, "music"};
    Sound sound{*this, "sound"};
    struct Tutorials : LifeCycle<Tamsel::Tutorial::ITutorialsService> {
        using LifeCycle::LifeCycle;
        void OnGameplayEventTriggered(const std::string&) override {}
    };
    Tutorials tutorials{*this, "tutorials"};
    TutorialsHelper tutorialsHelper{*this, "tutorialsHelper"};
    Prestige prestige{*this, "prestige"};
    Builders builders{*this, "builders"};
    struct ResourcesEffects : LifeCycle<Brovan::Zones::IResourcesEffectsService> {
        using LifeCycle::LifeCycle;
        void AddCurrencyAnimatedFromUiPoint(Brovan::Zones::eResourceType, double amount, const glm::vec2&,
                                            const std::string& itemType) override {
            Record("AddCurrencyAnimated " + std::to_string(static_cast<long long>(amount)) + " " + itemType);
        }
        void AddCurrencyAnimatedFromWorldPosition(Brovan::Zones::eResourceType type, double amount, const glm::vec3&,
                                                  const std::string& itemType) override {
            AddCurrencyAnimatedFromUiPoint(type, amount, {}, itemType);
        }
        void ShowCurrencyExplosion(Brovan::Zones::eResourceType) override { Record("ShowCurrencyExplosion"); }
        Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2&) override { return {}; }
        Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2&) override { return {}; }
    };
    ResourcesEffects resourcesEffects{*this, "resourcesEffects"};
    Ticked<Balance::IBrovanBalanceService> balance{*this, "balance"};
    Session session{*this, "session"};
    Seasons seasons{*this, "seasons"};
    PrizeClaim prizeClaim{*this, "prizeClaim"};
    EndDialog endDialog{*this, "endDialog"};
    SeasonUI seasonUI{*this};
    Skills skills{*this, "skills"};
    SaveService save{*this, "save"};
    struct HeldEnergy : Ticked<Brovan::Energy::IEnergySystem> {
        using Ticked::Ticked;
        // The save's records pass through untouched.
        void LoadPersistentData(const Brovan::Energy::EnergySystemPersistentModel* record) override {
            if (record) held = *record;
        }
        Brovan::Energy::EnergySystemPersistentModel GeneratePersistentData() const override { return held; }
        Brovan::Energy::EnergySystemPersistentModel held;
        std::int32_t GetMaxCapacity() const override { return 0; }
        std::int32_t GetEnergy() const override { return 0; }
        float GetTimeForGeneration() const override { return 0; }
        float GetTimeLeftForNextEnergy() const override { return 0; }
        void SimulationTick(float) override {}
        bool UseEnergy(std::int32_t) override { return false; }
        void AddEnergy(std::int32_t, bool) override {}
        void AddTemporaryMaxCapacity(std::int32_t, float) override {}
        void AddMaxCapacity(std::int32_t) override {}
        void AddTemporaryGenerationBonus(float, float) override {}
    };
    HeldEnergy energy{*this, "energy"};
    LifeCycle<Brovan::ProgressTimeReducer::IGameProgressTimeReducerService> reducer{*this, "reducer"};
    NewVersionPopup newVersionPopup{*this, "newVersionPopup"};
    AwayTime awayTime{*this};
    Away away{*this, "away"};
    SalesAdapter sales{*this};
    Theatre theatre{*this, "theatre"};
    Push push{*this, "push"};
};

} // namespace Tamsel::Brovan::Game::Testing
