/*
 * Declares the model that holds the game's static data, keyed by id, on top of the framework's
 * tables. Data comes in through JSON, using Describe, or from a staged model of the same type that
 * CreateEmpty makes and TakeRowsFrom empties into this one. Readers then use either a lookup by id
 * or a const reference to a whole sheet. The base template and the JSON descriptions are only
 * declared extern here, so files that include this header rely on the .cpp for them.
 */
#pragma once

#include "Core/Game/Base/Model/Game/GameStaticModel.h"
#include "Core/Game/Json/JsonDescribedOnce.h"
#include "Core/Game/Settings/BrovanConfigurationStaticModel.h"
#include "Game/Model/Rows/AttributeStaticModel.h"
#include "Game/Model/Rows/BrovanCityStaticModel.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Model/Rows/BrovanManagerStaticModel.h"
#include "Game/Model/Rows/BrovanPeopleStaticModel.h"
#include "Game/Model/Rows/BrovanQuestStaticModel.h"
#include "Game/Model/Rows/BrovanSaleInfoStaticModel.h"
#include "Game/Model/Rows/BrovanVipStaticModel.h"
#include "Game/Model/Rows/BrovanZoneStaticModel.h"
#include "Game/Model/Rows/DraftStaticModel.h"
#include "Game/Model/Rows/ImprovementStaticModel.h"
#include "Game/Model/Rows/ImprovementTierStaticModel.h"
#include "Game/Model/Rows/InvestigationStaticModel.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Game/Model/Rows/PrestigeRankStaticModel.h"
#include "Game/Model/Rows/ProcedureStaticModel.h"
#include "Game/Model/Rows/ProgressTimeReductionTierStaticModel.h"
#include "Game/Model/Rows/SkillStaticModel.h"
#include "Modules/Cases/Runtime/Primary/CaseElementStaticModel.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"
#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game {

namespace BaseModel = Core::Game::Base::Model;

using BrovanGameStaticModelBase =
    BaseModel::GameStaticModel<BrovanInAppStaticModel, BaseModel::InGameStaticModel, BaseModel::ResourceStaticModel,
                               BaseModel::CharacterStaticModel, BaseModel::LevelingStaticModel,
                               BaseModel::ItemStaticModel, BaseModel::BuildingStaticModel,
                               BaseModel::InventoryStaticModel, Core::Game::Settings::BrovanConfigurationStaticModel,
                               BrovanGachaSpinStaticModel, BaseModel::BundleModel, BaseModel::ArenaStaticModel,
                               BrovanQuestStaticModel, BaseModel::QuestGroupStaticModel>;

} // namespace Tamsel::Brovan::Game

namespace Tamsel::Core::Game::Base::Model {

// Compiled once, in BrovanGameStaticModel.cpp.
extern template class GameStaticModel<
    Brovan::Game::BrovanInAppStaticModel, InGameStaticModel, ResourceStaticModel, CharacterStaticModel,
    LevelingStaticModel, ItemStaticModel, BuildingStaticModel, InventoryStaticModel,
    ::Tamsel::Core::Game::Settings::BrovanConfigurationStaticModel, Brovan::Game::BrovanGachaSpinStaticModel,
    BundleModel, ArenaStaticModel, Brovan::Game::BrovanQuestStaticModel, QuestGroupStaticModel>;

} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Brovan::Game {

using ::Tamsel::Brovan::Cases::CaseElementStaticModel;
using ::Tamsel::Brovan::Cases::CaseStaticModel;
using ::Tamsel::Brovan::Season::SeasonStaticModel;

// The game's game data: the framework's tables over the game's rows, and the game's nineteen sheets. A
// lookup in a game sheet gives the row or null, without a report; every sheet exists, empty, until game data
// carries it.
class BrovanGameStaticModel final : public BrovanGameStaticModelBase {
public:
    // The services go to the base class. CreateEmpty later hands the inherited services to this
    // constructor, so that a staged model works with the same ones.
    explicit BrovanGameStaticModel(const Services& services) : BrovanGameStaticModelBase(services) {}
    // For creation from the container: it gathers the services there and delegates, so both ways
    // of construction end in the constructor above.
    explicit BrovanGameStaticModel(Platform::DI::DiContainer& container)
        : BrovanGameStaticModel(Services::From(container)) {}

    // Defined in the .cpp because it calls VisitSheets, a template whose body is there and cannot
    // be instantiated from other files.
    static void Describe(Json::Members<BrovanGameStaticModel>& m);

    // Test the result of these lookups before using it, since an id the sheet lacks is an ordinary
    // outcome and not an error. The row is not const, so treat it as read-only by convention.
    std::shared_ptr<BrovanCityStaticModel> GetCity(const std::string& cityId) const;
    std::shared_ptr<BrovanZoneStaticModel> GetZone(const std::string& zoneId) const;
    std::shared_ptr<BrovanPeopleStaticModel> GetPeople(const std::string& peopleId) const;
    std::shared_ptr<CaseStaticModel> GetCase(const std::string& caseId) const;
    // Searches the sheet that Clues() returns; the id is a clue's, not a case's.
    std::shared_ptr<CaseElementStaticModel> GetCaseElement(const std::string& clueId) const;
    std::shared_ptr<ImprovementStaticModel> GetImprovement(const std::string& improvementId) const;
    std::shared_ptr<ImprovementTierStaticModel> GetImprovementTier(const std::string& tierId) const;
    std::shared_ptr<BrovanManagerStaticModel> GetManager(const std::string& managerId) const;
    std::shared_ptr<BrovanVipStaticModel> GetVip(const std::string& vipId) const;
    std::shared_ptr<ProcedureStaticModel> GetProcedure(const std::string& procedureId) const;
    std::shared_ptr<InvestigationStaticModel> GetInvestigation(const std::string& investigationId) const;
    std::shared_ptr<AttributeStaticModel> GetAttribute(const std::string& attributeId) const;
    std::shared_ptr<PrestigeRankStaticModel> GetPrestigeRank(const std::string& PrestigeRankId) const;
    std::shared_ptr<DraftStaticModel> GetDraft(const std::string& draftId) const;
    std::shared_ptr<MarketingStaticModel> GetMarketing(const std::string& marketingId) const;
    std::shared_ptr<BrovanSaleInfoStaticModel> GetSaleInfo(const std::string& saleId) const;
    // Gives the static row of a skill. What the server holds for the player comes from the
    // GetSkill of BrovanGameDynamicModel, and both are read from a key named "premiumResearches".
    std::shared_ptr<SkillStaticModel> GetSkill(const std::string& skillId) const;
    std::shared_ptr<SeasonStaticModel> GetSeason(const std::string& seasonId) const;

    // The sheets themselves, in the order of their rows.
    const BaseModel::ById<BrovanCityStaticModel>& Cities() const { return cities; }
    // Like its neighbours, this returns a reference to the member and not a copy. It costs nothing
    // to call, but it must not outlive the model, and rows taken over later show through it. Avoid
    // holding an iterator across a load.
    const BaseModel::ById<BrovanZoneStaticModel>& Zones() const { return zones; }
    const BaseModel::ById<BrovanPeopleStaticModel>& People() const { return people; }
    const BaseModel::ById<CaseStaticModel>& Cases() const { return cases; }
    const BaseModel::ById<CaseElementStaticModel>& Clues() const { return clues; }
    const BaseModel::ById<ImprovementStaticModel>& Improvements() const { return improvements; }
    const BaseModel::ById<ImprovementTierStaticModel>& ImprovementTiers() const { return improvementTiers; }
    const BaseModel::ById<BrovanManagerStaticModel>& Managers() const { return managers; }
    const BaseModel::ById<BrovanVipStaticModel>& Vips() const { return vips; }
    const BaseModel::ById<ProcedureStaticModel>& Procedures() const { return procedures; }
    const BaseModel::ById<InvestigationStaticModel>& Investigations() const { return investigations; }
    const BaseModel::ById<AttributeStaticModel>& Attributes() const { return attributes; }
    const BaseModel::ById<PrestigeRankStaticModel>& PrestigeRanks() const { return prestigeRanks; }
    const BaseModel::ById<DraftStaticModel>& Drafts() const { return drafts; }
    const BaseModel::ById<MarketingStaticModel>& Marketing() const { return marketing; }
    const BaseModel::ById<BrovanSaleInfoStaticModel>& SalesInfo() const { return salesInfo; }
    const BaseModel::ById<SkillStaticModel>& Skills() const { return skills; }
    const BaseModel::ById<SeasonStaticModel>& Seasons() const { return seasons; }
    // The way to read these tiers: this class declares no lookup by id for them, unlike its other
    // eighteen sheets.
    const BaseModel::ById<ProgressTimeReductionTierStaticModel>& ProgressTimeReductionTiers() const {
        return progressTimeReductionTiers;
    }

protected:
    // Returned by its base type, yet it has to be a BrovanGameStaticModel for TakeRowsFrom to
    // accept it.
    std::unique_ptr<BrovanGameStaticModelBase> CreateEmpty() const override;
    // Overridden so that the content is read onto the derived type, game sheets included. The
    // outcome comes back in two parts, the status and the flag found, which the caller passes by
    // reference.
    Json::JsonStatus ReadBundle(std::string_view content, bool& found) override;
    // Precondition: staged was made by CreateEmpty of this class. The override casts it without a
    // check, so another type would be undefined behaviour.
    void TakeRowsFrom(BrovanGameStaticModelBase& staged) override;

private:
    // The nineteen game sheets with their JSON keys.
    template <class Visit>
    static void VisitSheets(Visit&& visit);

    // To add a sheet, declare its field here, list it with its JSON key in VisitSheets, and give
    // it an accessor. Nothing in the compiler ties the field to that list, so a forgotten entry
    // shows only as a sheet that stays empty.
    BaseModel::ById<BrovanCityStaticModel> cities;
    BaseModel::ById<BrovanZoneStaticModel> zones;
    BaseModel::ById<BrovanPeopleStaticModel> people;
    BaseModel::ById<CaseStaticModel> cases;
    BaseModel::ById<CaseElementStaticModel> clues;
    BaseModel::ById<ImprovementStaticModel> improvements;
    BaseModel::ById<ImprovementTierStaticModel> improvementTiers;
    BaseModel::ById<BrovanManagerStaticModel> managers;
    BaseModel::ById<BrovanVipStaticModel> vips;
    BaseModel::ById<ProcedureStaticModel> procedures;
    BaseModel::ById<InvestigationStaticModel> investigations;
    BaseModel::ById<AttributeStaticModel> attributes;
    BaseModel::ById<PrestigeRankStaticModel> prestigeRanks;
    BaseModel::ById<DraftStaticModel> drafts;
    BaseModel::ById<MarketingStaticModel> marketing;
    BaseModel::ById<BrovanSaleInfoStaticModel> salesInfo;
    // JSON key "premiumResearches".
    BaseModel::ById<SkillStaticModel> skills;
    BaseModel::ById<SeasonStaticModel> seasons;
    BaseModel::ById<ProgressTimeReductionTierStaticModel> progressTimeReductionTiers;
};

// Replies read the game data they hold by its interface onto this one by its actual type.
BROVAN_JSON_IN_PLACE_SUBTYPE(BrovanGameStaticModel, "BrovanGameStaticModel", BaseModel::IGameStaticModel);

} // namespace Tamsel::Brovan::Game

// Each extern description needs its BROVAN_JSON_DESCRIPTION in the .cpp, for the base as well as
// for the model.
BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameStaticModelBase);
BROVAN_JSON_EXTERN_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameStaticModel);
