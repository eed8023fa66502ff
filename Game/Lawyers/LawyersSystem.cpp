/*
 * Keeps the registry of hired lawyers, a map from id to bare pointer, while the people system
 * creates and removes the lawyers themselves. Lawyers are made for the draft, from spin prizes or
 * from a save, and a fired one leaves through RemoveLawyer, which also clears its office and its
 * person. Initialize has to run before a load, since loading adds to the map without emptying it.
 * Saved lawyers that cannot be placed are held apart and written back with the next save. The
 * draft is started, ticked, saved and disposed from here.
 */
#include "Game/Lawyers/LawyersSystem.h"

#include "Game/Lawyers/ILawyerShouldBeSeasonal.h"
#include "Game/Lawyers/ILawyersSystemEventsListener.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/Ports/ILawyerDraftSystem.h"
#include "Game/Lawyers/Ports/ILawyerExchangeCall.h"
#include "Game/Settings/BalanceSettings.h"
#include "Modules/LawyerAttributes/Runtime/Primary/GameRandom.h"
#include "Modules/LawyerDraft/Runtime/Primary/ILawyerAttributeGenerator.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Primary/PeopleSlotSubController.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/IUnplacedZones.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Lawyers {

using Platform::Engine::Log;

// The values follow the field order of Collaborators. Those taken with TryResolve may be null and
// are tested before each use; the others are required.
LawyersSystem::LawyersSystem(Platform::DI::DiContainer& container)
    : LawyersSystem(Collaborators{
          container.Resolve<Brovan::People::IBrovanPeopleSystem>(), container.TryResolve<Tamsel::Zones::IZonesSystem>(),
          container.Resolve<Brovan::LawyerDraft::ILawyerAttributeGenerator>(), container.Resolve<ILawyerExchangeCall>(),
          container.Resolve<ILawyerDraftSystem>(), container.Resolve<Settings::BalanceSettings>(),
          container.TryResolve<Brovan::Prestige::IPrestigeRankProvider>(),
          container.Resolve<ILawyersSystemEventsListener>(), container.TryResolve<Tamsel::Save::ISaveService>(),
          container.Resolve<ILawyerShouldBeSeasonal>(), container.TryResolve<Brovan::User::BrovanUserModel>(),
          Brovan::LawyerAttributes::GameRandom(container), container.TryResolve<Tamsel::Zones::IUnplacedZones>()}) {}

void LawyersSystem::Initialize() {
    // The generator starts before the draft and Dispose stops it after the draft, so it is up for
    // as long as the draft runs.
    c.attributeGenerator.Initialize();
    c.draft.Initialize(*this);
    hiredLawyers.clear();
    unplaced.clear();
}

void LawyersSystem::Dispose() {
    c.draft.Dispose();
    hiredLawyers.clear();
    unplaced.clear();
    c.attributeGenerator.Dispose();
    life.Renew();
}

void LawyersSystem::Tick(float deltaTime) { c.draft.Tick(deltaTime); }

std::int32_t LawyersSystem::GetLawyerCapacity() const { return c.balanceSettings.baseLawyerCapacity; }

// Spin lawyers take up places here as well: with a capacity of 3, two ordinary lawyers and one
// from a spin leave no room. A load counts the ordinary ones alone.
bool LawyersSystem::CanHireMoreLawyers() const {
    return static_cast<std::int64_t>(hiredLawyers.size()) < c.balanceSettings.baseLawyerCapacity;
}

// A lawyer returned from here has a non-null Lawyer() model, so the callers test the lawyer alone
// and dereference the model directly.
LawyerController* LawyersSystem::CreateLawyer() {
    Brovan::People::BrovanPeopleController* person = c.peopleSystem.CreateController(LAWYER_STATIC_ID);
    auto* lawyer = dynamic_cast<LawyerController*>(person);
    if (lawyer && lawyer->Lawyer()) return lawyer;
    Log::Error(std::string("#Lawyers# the people row ") + LAWYER_STATIC_ID + " makes no lawyer");
    if (person) c.peopleSystem.Remove(*person);
    return nullptr;
}

// The lawyer is already among the people but not in the registry: AddLawyer hires it, and
// RemoveLawyer gets rid of it even if it was never hired.
LawyerController* LawyersSystem::CreateLawyerForDraft(const std::string& draftPrefix) {
    LawyerController* lawyer = CreateLawyer();
    if (!lawyer) return nullptr;
    CheckSeason(*lawyer);
    lawyer->AssignVisualNameAndGenderId();
    lawyer->Lawyer()->AssignAttributes(c.attributeGenerator.GenerateAttributesFromDraftPrefix(draftPrefix, false));
    return lawyer;
}

void LawyersSystem::CreateLawyersFromGacha(Brovan::LawyerAttributes::eRarity rarity,
                                           const std::vector<LawyerGachaPrize>& prizes) {
    for (const LawyerGachaPrize& prize : prizes) {
        LawyerController* lawyer = CreateLawyer();
        if (!lawyer) continue;
        LawyerModel& model = *lawyer->Lawyer();
        lawyer->AssignVisualNameAndGenderId();
        model.AssignAttributes(c.attributeGenerator.GenerateAttributesFromDraftPrefix(prize.draftPrefix, true));
        model.exchangeId = prize.exchangeId;
        // After the exchange id: the salary and the season's rule both treat the lawyer as a spin's.
        model.baseSalary = GetGachaLawyerSalary(*lawyer);
        CheckSeason(*lawyer);
        // Last, because it tells the listener, which then sees attributes, salary and season
        // settled.
        AddLawyerFromGacha(*lawyer, rarity);
    }
}

bool LawyersSystem::AddLawyer(LawyerController& lawyer) {
    if (!CanHireMoreLawyers()) return false;
    hiredLawyers[lawyer.Id()] = &lawyer;
    c.listener.OnLawyerHired(lawyer);
    return true;
}

bool LawyersSystem::AddLawyerFromGacha(LawyerController& lawyer, Brovan::LawyerAttributes::eRarity gachaRarity) {
    hiredLawyers[lawyer.Id()] = &lawyer;
    c.listener.OnGachaLawyerHired(lawyer, gachaRarity);
    return true;
}

// A lawyer without a model counts as ordinary and is removed at once. For a spin's lawyer this
// call only sends the request: the lawyer stays hired until the confirmation runs, and for good if
// none comes.
void LawyersSystem::FireLawyer(LawyerController& lawyer) {
    const LawyerModel* model = lawyer.Lawyer();
    if (!model || !model->FromGacha()) {
        RemoveLawyer(lawyer);
        return;
    }
    // The reply comes frames later: the lawyer is found again by its id rather than held, and a reply that comes
    // after the registry was disposed (the game it would save is gone) is dropped.
    const std::int32_t id = lawyer.Id();
    c.exchangeCall.Exchange(model->exchangeId, static_cast<Brovan::LawyerAttributes::eRarity>(model->rarity),
                            life.Guard([this, id] {
                                // Null when the lawyer was removed while the reply was under way;
                                // the save is still sent.
                                if (LawyerController* exchanged = FindHired(id)) RemoveLawyer(*exchanged);
                                if (c.saveService) c.saveService->ForceSaveInRemote(nullptr);
                            }));
}

void LawyersSystem::RemoveLawyer(LawyerController& lawyer) {
    // The office would keep a lawyer that no longer exists.
    FreeLawyerFromCurrentOffice(lawyer);
    // Erased before the listener hears of it, so a search made from there no longer finds the
    // lawyer. A draft candidate is not in the map and raises no fired event.
    if (hiredLawyers.erase(lawyer.Id()) > 0) c.listener.OnLawyerFired(lawyer);
    if (removal) removal(lawyer);
    // Comes last, since the listener and the removal callback above are still handed the lawyer.
    c.peopleSystem.Remove(lawyer);
}

void LawyersSystem::AssignLawyerToOffice(LawyerController& lawyer, Brovan::Zones::ILawyerOffice& office) {
    if (office.Lawyer()) FreeLawyerFromOffice(office);
    AssociateLawyerToOffice(lawyer, office, false);
}

// The link is kept on both sides: the lawyer's associated zone is the office's zone, and the
// office holds the lawyer. FreeLawyerFromOffice undoes both, so a change here needs its
// counterpart there.
void LawyersSystem::AssociateLawyerToOffice(LawyerController& lawyer, Brovan::Zones::ILawyerOffice& office,
                                            bool fromLoad) {
    lawyer.SpawnInWorld();
    if (lawyer.AssociatedZone()) lawyer.AssociatedZone()->AssociateZone(&office.Zone());
    office.AssociateLawyer(&lawyer, fromLoad);
}

void LawyersSystem::FreeLawyerFromOffice(Brovan::Zones::ILawyerOffice& office) {
    Brovan::Zones::IOfficeLawyer* officeLawyer = office.Lawyer();
    if (!officeLawyer) return;
    auto* lawyer = dynamic_cast<LawyerController*>(officeLawyer);
    if (lawyer && lawyer->AssociatedZone()) lawyer->AssociatedZone()->FreeZone();
    office.FreeLawyer();
    // The office is emptied even when its occupant is no LawyerController; only the steps after
    // this need one.
    if (!lawyer) return;
    if (lawyer->Slot()) lawyer->Slot()->FreeCurrentSlot();
    lawyer->DespawnFromWorld();
}

void LawyersSystem::FreeLawyerFromCurrentOffice(LawyerController& lawyer) {
    if (Brovan::Zones::ILawyerOffice* office = lawyer.Office()) FreeLawyerFromOffice(*office);
}

// Results come in ascending id, the order of the map. An empty filter throws
// std::bad_function_call as soon as anybody is hired.
std::vector<LawyerController*> LawyersSystem::Find(const Filter& filter) const {
    std::vector<LawyerController*> found;
    for (const auto& [id, lawyer] : hiredLawyers)
        if (filter(*lawyer)) found.push_back(lawyer);
    return found;
}

LawyerController* LawyersSystem::FindFirst(const Filter& filter) const {
    for (const auto& [id, lawyer] : hiredLawyers)
        if (filter(*lawyer)) return lawyer;
    return nullptr;
}

LawyerController* LawyersSystem::FindHired(std::int32_t id) const {
    const auto found = hiredLawyers.find(id);
    return found == hiredLawyers.end() ? nullptr : found->second;
}

bool LawyersSystem::IsAnyLawyerAvailable() const {
    // A lawyer without an associated zone object counts as free too; with nobody hired the answer
    // is false.
    return std::any_of(hiredLawyers.begin(), hiredLawyers.end(), [](const auto& entry) {
        return !entry.second->AssociatedZone() || !entry.second->AssociatedZone()->HasZone();
    });
}

// Adds up one share per attribute: the rank's hireAttributeBase times the multiplier of the
// attribute's rarity. With a base of 100 and multipliers 1 and 1.5 the salary is 100 + 150 = 250.
// Attributes without a row add nothing, and without a rank the result is 0.
double LawyersSystem::GetLawyerIdealSalary(const LawyerController& lawyer) const {
    const LawyerModel* model = lawyer.Lawyer();
    if (!model || !c.prestigeRanks) return 0.0;
    std::shared_ptr<Brovan::Prestige::PrestigeRankStaticModel> rank;
    // A spin's lawyer is priced at the next rank, and at the current one when the provider returns
    // no next.
    if (model->FromGacha()) rank = c.prestigeRanks->GetNextPrestigeRankStaticModel();
    if (!rank) rank = c.prestigeRanks->GetCurrentPrestigeRankStaticModel();
    if (!rank) return 0.0;
    double sum = 0.0;
    for (const Brovan::LawyerAttributes::AttributeModel& attribute : model->Attributes()) {
        if (!attribute.StaticModel()) continue;
        const float multiplier =
            c.balanceSettings.GetRarityMultiplier(static_cast<int>(attribute.StaticModel()->rarity));
        const float product = rank->hireAttributeBase * multiplier;
        sum += product;
    }
    return sum;
}

// Scales the ideal salary by a random factor between 1 and the variability, the smaller bound
// passed first. At 0.8 the factor lies between 0.8 and 1, at 1.2 between 1 and 1.2, and at exactly
// 1 nothing is drawn. An ideal 250 with a drawn 0.9 gives 225. Repeated calls can differ, so the
// hire stores the result in baseSalary.
double LawyersSystem::GetGachaLawyerSalary(const LawyerController& lawyer) const {
    const float variability = c.balanceSettings.lawyerGachaSalaryVariability;
    float factor = 1.0f;
    if (variability < 1.0f)
        factor = c.random.Range(variability, 1.0f);
    else if (variability > 1.0f)
        factor = c.random.Range(1.0f, variability);
    return GetLawyerIdealSalary(lawyer) * factor;
}

void LawyersSystem::CheckSeason(LawyerController& lawyer) { c.seasonal.CheckLawyerSeasonalProcedure(lawyer); }

// Registering the lawyer is left to the caller. Of two lawyers saved with the same office the
// first one loaded gets it, and a saved job resumes only for a lawyer back in its office.
LawyerController* LawyersSystem::CreateLawyerFromPersistentModel(const LawyerPersistentModel& persistentModel) {
    LawyerController* lawyer = CreateLawyer();
    if (!lawyer) return nullptr;
    lawyer->LoadPersistentData(persistentModel);
    LawyerModel& model = *lawyer->Lawyer();
    if (!model.associatedZoneId.empty()) {
        Tamsel::Zones::ZoneController* zone = c.zonesSystem ? c.zonesSystem->Find(model.associatedZoneId) : nullptr;
        auto* office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(zone);
        if (office && !office->Lawyer()) {
            AssociateLawyerToOffice(*lawyer, *office, true);
            if (persistentModel.job) lawyer->StartJobFromPersistentModel(*persistentModel.job);
        } else {
            // Gone, no office any more, or taken by a lawyer loaded before: the lawyer waits for an office.
            Log::Warning("#Lawyers# lawyer " + std::to_string(lawyer->Id()) + " cannot go back to " +
                         model.associatedZoneId + ", it waits for an office");
            model.associatedZoneId.clear();
        }
    }
    // An exchange id the user does not hold is dropped. This has to happen before the return,
    // because LoadPersistentData then asks FromGacha whether the lawyer counts towards the
    // capacity.
    if (model.FromGacha() && !ExchangeIdHeld(model.exchangeId)) model.exchangeId.clear();
    return lawyer;
}

bool LawyersSystem::ExchangeIdHeld(const std::string& exchangeId) const {
    return c.userModel && std::find(c.userModel->LawyerExchangeIds.begin(), c.userModel->LawyerExchangeIds.end(),
                                    exchangeId) != c.userModel->LawyerExchangeIds.end();
}

// The first test that applies gives the reason, worded to follow "A saved lawyer" in the log. With
// a capacity of 3 and ordinaryLoaded at 3, another ordinary lawyer is refused while one with a
// held exchange id passes.
std::optional<std::string> LawyersSystem::WhyUnplaced(const LawyerPersistentModel& saved,
                                                      std::int64_t ordinaryLoaded) const {
    // A save before the kind was written holds none: a lawyer.
    if (!saved.staticId.empty() && saved.staticId != LAWYER_STATIC_ID)
        return "is of the kind " + saved.staticId + ", no lawyer";
    // Held back, the record keeps its zone id; CreateLawyerFromPersistentModel would clear it on
    // finding no such zone, and the office would be forgotten.
    if (c.unplacedZones && !saved.associatedZoneId.empty() && c.unplacedZones->IsUnplaced(saved.associatedZoneId))
        return "works in " + saved.associatedZoneId + ", a zone the game cannot place";
    // Spins hire past the capacity; the others are hired within it.
    const bool spin = !saved.exchangeId.empty() && ExchangeIdHeld(saved.exchangeId);
    if (!spin && ordinaryLoaded >= c.balanceSettings.baseLawyerCapacity)
        return "is past the firm's capacity of " + std::to_string(c.balanceSettings.baseLawyerCapacity) + " lawyers";
    return std::nullopt;
}

LawyersSystemPersistentModel LawyersSystem::GeneratePersistentData() {
    LawyersSystemPersistentModel record;
    for (const auto& [id, lawyer] : hiredLawyers) {
        std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> saved = lawyer->GeneratePersistentData();
        if (const auto* lawyerRecord = dynamic_cast<const LawyerPersistentModel*>(saved.get()))
            record.hiredLawyers.push_back(*lawyerRecord);
    }
    // Behind the hired ones, so those claim the capacity first on the next load. Of four ordinary
    // lawyers saved at a capacity of 3, the fourth waits here and is hired by a load after the
    // capacity has grown to 4.
    record.hiredLawyers.insert(record.hiredLawyers.end(), unplaced.begin(), unplaced.end());
    record.lawyerDraft = c.draft.GeneratePersistentData();
    return record;
}

// Lawyers go straight into the map, past AddLawyer: a restored lawyer is no new hire, so the
// listener is not told, and WhyUnplaced does the capacity test instead.
void LawyersSystem::LoadPersistentData(const LawyersSystemPersistentModel* persistentModel) {
    const LawyersSystemPersistentModel fresh;
    const LawyersSystemPersistentModel& record = persistentModel ? *persistentModel : fresh;
    unplaced.clear();
    std::int64_t ordinary = 0;
    for (const LawyerPersistentModel& saved : record.hiredLawyers) {
        std::optional<std::string> why = WhyUnplaced(saved, ordinary);
        LawyerController* lawyer = why ? nullptr : CreateLawyerFromPersistentModel(saved);
        if (!lawyer) {
            // Without a reason from WhyUnplaced, a null lawyer means that CreateLawyer failed.
            Log::Warning("#Lawyers# A saved lawyer " + why.value_or(std::string("has no row to be made of")) +
                         ": it is kept in the save as it is.");
            unplaced.push_back(saved);
            continue;
        }
        hiredLawyers[lawyer->Id()] = lawyer;
        // Lawyers put into unplaced never reach this count and use up no capacity.
        if (!lawyer->FromGacha()) ++ordinary;
    }
    c.draft.LoadPersistentData(record.lawyerDraft);
}

std::vector<double> LawyersSystem::HiredLawyerSalaries() const {
    std::vector<double> salaries;
    salaries.reserve(hiredLawyers.size());
    for (const auto& [id, lawyer] : hiredLawyers) salaries.push_back(lawyer->GetSalary());
    return salaries;
}

} // namespace Tamsel::Brovan::Game::Lawyers
