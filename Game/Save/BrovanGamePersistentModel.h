#pragma once

#include "Core/Game/Json/JsonDescribedOnce.h"
#include "Game/Save/Records/BrovanZonePersistentModel.h"
#include "Game/Save/Records/ClientsSystemPersistentModel.h"
#include "Game/Save/Records/CurrencySaveModel.h"
#include "Game/Save/Records/EmployeesSystemPersistentModel.h"
#include "Game/Save/Records/EnergySystemPersistentModel.h"
#include "Game/Save/Records/FlagsPersistentModel.h"
#include "Game/Save/Records/InvestigationSystemPersistentModel.h"
#include "Game/Save/Records/LawyersSystemPersistentModel.h"
#include "Game/Save/Records/ManagerServicePersistentModel.h"
#include "Game/Save/Records/MarketingSystemPersistentModel.h"
#include "Game/Save/Records/ProgressTimeReducerPersistentData.h"
#include "Game/Save/Records/SeasonsSystemPersistentModel.h"
#include "Game/Save/Records/SkillsSystemPersistentModel.h"
#include "Game/Save/Records/StatisticsSaveModel.h"
#include "Game/Save/Records/TutorialsPersistentData.h"
#include "Game/Save/Records/VideoProfitsSaveModel.h"
#include "packages/savecore/Runtime/Primary/GamePersistentModelBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tamsel::Brovan::Game {

// Each zone's record by zone id, of the zone kind's own record class (named in the text where it is not the
// base's).
using BrovanZonesPersistentData = std::map<std::string, std::shared_ptr<BrovanZonePersistentModel>>;
using CurrenciesPersistentData = std::map<std::string, CurrencySaveModel>;

// The game's save root: a version, the city level and one record per game system. Each member is stored
// under its name. A record may be null in a stored root and is then handed to its system as null; a root
// this game makes always has every record.
class BrovanGamePersistentModel : public Save::GamePersistentModelBase {
public:
    // Written into every root this game saves. 1 asks the zones to recalculate their improvement tiers; 0
    // (a stored root without the member) or below is an older game's save, which is kept aside while a new
    // game begins, itself marked 0 for the new-version popup.
    int version = 0;
    int cityLevel = 1;
    std::optional<StatisticsSaveModel> statistics = StatisticsSaveModel{};
    BrovanZonesPersistentData zones;
    CurrenciesPersistentData currencies;
    std::optional<FlagsPersistentModel> flags = FlagsPersistentModel{};
    std::optional<VideoProfitsSaveModel> videoProfits = VideoProfitsSaveModel{};
    std::optional<ManagerServicePersistentModel> managers = ManagerServicePersistentModel{};
    std::optional<TutorialsPersistentData> tutorials = TutorialsPersistentData{};
    std::optional<EmployeesSystemPersistentModel> employees = EmployeesSystemPersistentModel{};
    std::optional<ClientsSystemPersistentModel> clients = ClientsSystemPersistentModel{};
    std::optional<InvestigationSystemPersistentModel> investigations = InvestigationSystemPersistentModel{};
    std::optional<LawyersSystemPersistentModel> lawyers = LawyersSystemPersistentModel{};
    std::optional<MarketingSystemPersistentModel> marketing = MarketingSystemPersistentModel{};
    std::optional<SeasonsSystemPersistentModel> seasons = SeasonsSystemPersistentModel{};
    std::optional<EnergySystemPersistentModel> energy = EnergySystemPersistentModel{};
    std::optional<SkillsSystemPersistentModel> skills = SkillsSystemPersistentModel{};
    std::optional<ProgressTimeReducerPersistentData> progressTimeReducerCooldowns = ProgressTimeReducerPersistentData{};

    // The version this game writes; a root of a later one comes from a newer game.
    static constexpr int CurrentVersion = 2;

    // Read from the version, never from the text (and never written).
    bool RecalculateZoneTiers() const { return version == 1; }
    bool IsOfNewerGame() const override { return version > CurrentVersion; }
    bool IsOfOlderGame() const override { return version <= 0; }
    void MarkAsBegunOverOlderGame() override { version = 0; }
    int StoredVersion() const override { return version; }

    static void Describe(Json::Members<BrovanGamePersistentModel>& m) {
        using M = BrovanGamePersistentModel;
        m.Base<Save::GamePersistentModelBase>();
        m("version", &M::version);
        m("cityLevel", &M::cityLevel);
        m("statistics", &M::statistics);
        m("zones", &M::zones);
        m("currencies", &M::currencies);
        m("flags", &M::flags);
        m("videoProfits", &M::videoProfits);
        m("managers", &M::managers);
        m("tutorials", &M::tutorials);
        m("employees", &M::employees);
        m("clients", &M::clients);
        m("investigations", &M::investigations);
        m("lawyers", &M::lawyers);
        m("marketing", &M::marketing);
        m("seasons", &M::seasons);
        m("energy", &M::energy);
        m("skills", &M::skills);
        m("progressTimeReducerCooldowns", &M::progressTimeReducerCooldowns);
    }
};

} // namespace Tamsel::Brovan::Game

// The root and its records are described once, in BrovanGamePersistentModel.cpp.
BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGamePersistentModel);
