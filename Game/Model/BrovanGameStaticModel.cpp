/*
 * Holds the bodies of the game's static data model: how its sheets are described to JSON, how rows
 * move over from a staged model, and how a row is found by id. Both the description and the move
 * walk the one list in VisitSheets, so a sheet listed there is read and moved alike. The
 * framework's own tables are left to the base class, which each of the two steps runs before the
 * game's sheets.
 */
#include "Game/Model/BrovanGameStaticModel.h"

namespace Tamsel::Core::Game::Base::Model {

// The one instantiation behind the header's extern template. Its arguments must stay the same, in
// the same order, as those of the header's declaration and of BrovanGameStaticModelBase, or the
// base's members may not link.
template class GameStaticModel<Brovan::Game::BrovanInAppStaticModel, InGameStaticModel, ResourceStaticModel,
                               CharacterStaticModel, LevelingStaticModel, ItemStaticModel, BuildingStaticModel,
                               InventoryStaticModel, ::Tamsel::Core::Game::Settings::BrovanConfigurationStaticModel,
                               Brovan::Game::BrovanGachaSpinStaticModel, BundleModel, ArenaStaticModel,
                               Brovan::Game::BrovanQuestStaticModel, QuestGroupStaticModel>;

} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Brovan::Game {

// Calls the visitor with each sheet's JSON key and a pointer to its member. The pointers differ in
// type, so the visitor must be generic. A sheet left out here would compile, yet would be neither
// read from JSON nor taken over from a staged model.
template <class Visit>
void BrovanGameStaticModel::VisitSheets(Visit&& visit) {
    visit("cities", &BrovanGameStaticModel::cities);
    visit("zones", &BrovanGameStaticModel::zones);
    visit("people", &BrovanGameStaticModel::people);
    visit("cases", &BrovanGameStaticModel::cases);
    visit("clues", &BrovanGameStaticModel::clues);
    visit("improvements", &BrovanGameStaticModel::improvements);
    visit("improvementTiers", &BrovanGameStaticModel::improvementTiers);
    visit("managers", &BrovanGameStaticModel::managers);
    visit("vips", &BrovanGameStaticModel::vips);
    visit("procedures", &BrovanGameStaticModel::procedures);
    visit("investigations", &BrovanGameStaticModel::investigations);
    visit("attributes", &BrovanGameStaticModel::attributes);
    visit("prestigeRanks", &BrovanGameStaticModel::prestigeRanks);
    visit("drafts", &BrovanGameStaticModel::drafts);
    visit("marketing", &BrovanGameStaticModel::marketing);
    visit("salesInfo", &BrovanGameStaticModel::salesInfo);
    // The one sheet whose JSON key differs from its member's name.
    visit("premiumResearches", &BrovanGameStaticModel::skills);
    visit("seasons", &BrovanGameStaticModel::seasons);
    visit("progressTimeReductionTiers", &BrovanGameStaticModel::progressTimeReductionTiers);
}

void BrovanGameStaticModel::Describe(Json::Members<BrovanGameStaticModel>& m) {
    m.Base<BrovanGameStaticModelBase>();
    // The member pointer goes straight to the description, so key and field are paired only in
    // VisitSheets.
    VisitSheets([&m](const char* key, auto sheet) { m(key, sheet, Json::IgnoreNull); });
}

std::unique_ptr<BrovanGameStaticModelBase> BrovanGameStaticModel::CreateEmpty() const {
    // The new model gets the same services but none of this one's rows. It must be this exact
    // type, because TakeRowsFrom casts the staged model to it.
    return std::make_unique<BrovanGameStaticModel>(services);
}

Json::JsonStatus BrovanGameStaticModel::ReadBundle(std::string_view content, bool& found) {
    // Here *this has the derived type, which a call made inside the base class could not pass on.
    return ReadBundleOnto(*this, content, found);
}

void BrovanGameStaticModel::TakeRowsFrom(BrovanGameStaticModelBase& staged) {
    BrovanGameStaticModelBase::TakeRowsFrom(staged);
    auto& own = static_cast<BrovanGameStaticModel&>(staged); // made by CreateEmpty, so of this type
    // The same member pointer picks the sheet in both models: for "cities" it pairs this model's
    // cities with the staged model's cities. The staged model is taken by non-const reference, so
    // do not count on its rows afterwards.
    VisitSheets([this, &own](const char*, auto sheet) { BaseModel::ByIdMaps::TakeEntries(this->*sheet, own.*sheet); });
}

// This lookup and those below differ only in the sheet they search.
std::shared_ptr<BrovanCityStaticModel> BrovanGameStaticModel::GetCity(const std::string& cityId) const {
    return BaseModel::ByIdMaps::Find(cities, cityId);
}
std::shared_ptr<BrovanZoneStaticModel> BrovanGameStaticModel::GetZone(const std::string& zoneId) const {
    return BaseModel::ByIdMaps::Find(zones, zoneId);
}
std::shared_ptr<BrovanPeopleStaticModel> BrovanGameStaticModel::GetPeople(const std::string& peopleId) const {
    return BaseModel::ByIdMaps::Find(people, peopleId);
}
std::shared_ptr<CaseStaticModel> BrovanGameStaticModel::GetCase(const std::string& caseId) const {
    return BaseModel::ByIdMaps::Find(cases, caseId);
}
// Case elements live in the sheet "clues", not in "cases".
std::shared_ptr<CaseElementStaticModel> BrovanGameStaticModel::GetCaseElement(const std::string& clueId) const {
    return BaseModel::ByIdMaps::Find(clues, clueId);
}
std::shared_ptr<ImprovementStaticModel> BrovanGameStaticModel::GetImprovement(const std::string& improvementId) const {
    return BaseModel::ByIdMaps::Find(improvements, improvementId);
}
std::shared_ptr<ImprovementTierStaticModel> BrovanGameStaticModel::GetImprovementTier(const std::string& tierId) const {
    return BaseModel::ByIdMaps::Find(improvementTiers, tierId);
}
std::shared_ptr<BrovanManagerStaticModel> BrovanGameStaticModel::GetManager(const std::string& managerId) const {
    return BaseModel::ByIdMaps::Find(managers, managerId);
}
std::shared_ptr<BrovanVipStaticModel> BrovanGameStaticModel::GetVip(const std::string& vipId) const {
    return BaseModel::ByIdMaps::Find(vips, vipId);
}
std::shared_ptr<ProcedureStaticModel> BrovanGameStaticModel::GetProcedure(const std::string& procedureId) const {
    return BaseModel::ByIdMaps::Find(procedures, procedureId);
}
std::shared_ptr<InvestigationStaticModel> BrovanGameStaticModel::GetInvestigation(
    const std::string& investigationId) const {
    return BaseModel::ByIdMaps::Find(investigations, investigationId);
}
std::shared_ptr<AttributeStaticModel> BrovanGameStaticModel::GetAttribute(const std::string& attributeId) const {
    return BaseModel::ByIdMaps::Find(attributes, attributeId);
}
std::shared_ptr<PrestigeRankStaticModel> BrovanGameStaticModel::GetPrestigeRank(
    const std::string& PrestigeRankId) const {
    return BaseModel::ByIdMaps::Find(prestigeRanks, PrestigeRankId);
}
std::shared_ptr<DraftStaticModel> BrovanGameStaticModel::GetDraft(const std::string& draftId) const {
    return BaseModel::ByIdMaps::Find(drafts, draftId);
}
std::shared_ptr<MarketingStaticModel> BrovanGameStaticModel::GetMarketing(const std::string& marketingId) const {
    return BaseModel::ByIdMaps::Find(marketing, marketingId);
}
std::shared_ptr<BrovanSaleInfoStaticModel> BrovanGameStaticModel::GetSaleInfo(const std::string& saleId) const {
    return BaseModel::ByIdMaps::Find(salesInfo, saleId);
}
std::shared_ptr<SkillStaticModel> BrovanGameStaticModel::GetSkill(const std::string& skillId) const {
    return BaseModel::ByIdMaps::Find(skills, skillId);
}
std::shared_ptr<SeasonStaticModel> BrovanGameStaticModel::GetSeason(const std::string& seasonId) const {
    return BaseModel::ByIdMaps::Find(seasons, seasonId);
}

} // namespace Tamsel::Brovan::Game

// These match the header's extern descriptions. The base has its own because Describe includes it
// through m.Base.
BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameStaticModelBase);
BROVAN_JSON_DESCRIPTION(Tamsel::Brovan::Game::BrovanGameStaticModel);
