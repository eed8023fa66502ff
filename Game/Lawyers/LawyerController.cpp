/*
 * Adds the lawyer's part to a person: salary, season, office, procedure job and save record.
 * Inject supplies the optional services, and the methods that use them check for null. The
 * lawyer's data lives in the model, reached through Lawyer(); loading fills it from a
 * LawyerPersistentModel and saving writes it back. The running job is saved in the record but is
 * not restored by the load here: StartJobFromPersistentModel does that separately, once the zone
 * can be found.
 */
#include "Game/Lawyers/LawyerController.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Save/Records/LawyersSystemPersistentModel.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneTimedJobsSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers {

namespace {
// Season() returns a reference, so the answer for a missing model must be a string that outlives
// the call.
const std::string NoSeason;
}

using Platform::Engine::Log;

void LawyerController::Inject(Platform::DI::DiContainer& container) {
    BrovanPeopleController::Inject(container);
    // TryResolve leaves a pointer null where nothing is bound, and the lawyer then works without
    // that service: no salary reduction, no restored job, or no attributes on load.
    zonesSystem = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    attributeRows = container.TryResolve<Brovan::LawyerAttributes::IAttributeStaticModelProvider>();
    bonusesService = container.TryResolve<Bonuses::BrovanBonusesService>();
}

LawyerModel* LawyerController::Lawyer() const { return dynamic_cast<LawyerModel*>(brovanModel()); }

Brovan::Zones::ILawyerOffice* LawyerController::Office() const {
    if (!AssociatedZone()) return nullptr;
    // A zone that is not a lawyer's office gives null as well, so callers need just one check.
    return dynamic_cast<Brovan::Zones::ILawyerOffice*>(AssociatedZone()->AssociatedZone());
}

double LawyerController::GetSalary() const {
    const LawyerModel* model = Lawyer();
    if (!model) return 0.0;
    double salary = model->baseSalary;
    // Outside an office, or without the bonuses, the base salary is only rounded. With a base of
    // 10, a multiplier of 0.75 gives 7.5 and returns 8, while 0.25 gives 2.5 and returns 2.
    if (Brovan::Zones::ILawyerOffice* office = Office(); office && bonusesService)
        salary *=
            bonusesService->GetOfficeLawyerLessSalaryMultiplier(office->ProcedureType(), office->Zone().Model().id);
    return std::nearbyint(salary); // the default rounding mode: half to even
}

void LawyerController::StartJobFromPersistentModel(const Tamsel::TimedJobs::TimedJobSaveModel& saveModel) {
    const LawyerModel* model = Lawyer();
    if (!model || !zonesSystem || !ZoneTimedJob()) return;
    // The zone is found by the id in the model, so the model must be loaded and the zone
    // registered before this call; otherwise the saved job is not restored.
    Tamsel::Zones::ZoneController* zone = zonesSystem->Find(model->associatedZoneId);
    if (!zone || !zone->HasTimedJobs()) return;
    auto* office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(zone);
    // A zone that is no office uses its own job duration.
    const float duration = office ? office->GetProcedureDuration(false) : zone->TimedJobs().GetZoneJobDuration();
    auto job = zone->TimedJobs().CreateJob(ZoneTimedJob(), duration, zone->TimedJobs().CreateJobEffects());
    // The job is created first with fresh effects and duration, then takes over the saved state.
    if (job) job->Load(saveModel);
}

const std::string& LawyerController::Season() const {
    const LawyerModel* model = Lawyer();
    return model ? model->season : NoSeason;
}

void LawyerController::SetSeason(const std::string& seasonId) {
    if (LawyerModel* model = Lawyer()) model->season = seasonId;
}

bool LawyerController::FromGacha() const {
    const LawyerModel* model = Lawyer();
    return model && model->FromGacha();
}

void LawyerController::LoadPersistentDataInternal(const Brovan::People::BrovanPeoplePersistentModel& persistentData) {
    LawyerModel* model = Lawyer();
    // A record of another kind leaves all the lawyer's fields as they were.
    const auto* record = dynamic_cast<const LawyerPersistentModel*>(&persistentData);
    if (!model || !record) return;
    // A salary below zero (a damaged save) would pay the firm by the hour.
    model->baseSalary = std::max(record->baseSalary, 0.0);
    if (record->baseSalary < 0.0)
        Log::Warning("#Lawyers# lawyer " + std::to_string(Id()) + " was saved with the salary " +
                     std::to_string(record->baseSalary) + ": it loads as 0");
    model->exchangeId = record->exchangeId;
    model->season = record->season;
    std::vector<Brovan::LawyerAttributes::AttributeModel> attributes;
    for (const Brovan::LawyerAttributes::AttributePersistentModel& saved : record->attributes) {
        // Only the id and the value are saved, so the static row is looked up again. Without a
        // provider every attribute is dropped, each with a warning.
        auto row = attributeRows ? attributeRows->GetAttributeStaticModel(saved.id) : nullptr;
        if (!row) {
            // The row left the game data: the lawyer keeps its other attributes.
            Log::Warning("#Lawyers# lawyer " + std::to_string(Id()) + ": no attribute row " + saved.id +
                         ", the attribute is dropped");
            continue;
        }
        attributes.emplace_back(std::move(row), saved.value);
    }
    // The rarity is not read from the record here; it rises from the attributes that were kept, so
    // a dropped one does not count towards it.
    model->AssignAttributes(std::move(attributes));
}

std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> LawyerController::GeneratePersistentDataInternal() {
    // The record comes from the virtual factory below, so its type is checked before the lawyer's
    // fields are written. If it is of another kind, it is returned without them.
    std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> made = GeneratePersistentModel();
    auto* record = dynamic_cast<LawyerPersistentModel*>(made.get());
    const LawyerModel* model = Lawyer();
    if (!record || !model) return made;
    record->baseSalary = model->baseSalary;
    record->exchangeId = model->exchangeId;
    record->season = model->season;
    // With no current job, the record's job stays as it was constructed.
    if (ZoneTimedJob())
        if (auto job = ZoneTimedJob()->CurrentJob()) record->job = job->Save();
    for (const Brovan::LawyerAttributes::AttributeModel& attribute : model->Attributes())
        record->attributes.emplace_back(attribute);
    return made;
}

std::unique_ptr<Brovan::People::BrovanPeoplePersistentModel> LawyerController::GeneratePersistentModel() {
    return std::make_unique<LawyerPersistentModel>();
}

} // namespace Tamsel::Brovan::Game::Lawyers
