/*
 * Runs a production desk that delivers into its parent storage room. A logic refresh finds the
 * room; after that CanGenerateElements says whether the employee may start, the duration and speed
 * factor shape the job, and GenerateElement stores and counts the result. Changes in the room come
 * back through OnStoredElementsUpdated as an event to the employee. The improvement tier is made
 * in Initialize, let go in Dispose, and saved with the zone's record.
 */
#include "Game/Zones/Generator/GeneratorZoneController.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/Generator/GeneratorPersistentModel.h"
#include "Game/Zones/Generator/GeneratorTimedJobSpeedFactorService.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Game/Zones/ZoneImprovements.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleZoneTimedJobSubController.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <utility>

namespace Tamsel::Brovan::Game::Zones {

namespace {

// The static empty string lets this return a reference even when the zone has no game model; a
// local one would dangle.
const std::string& DocumentOf(const Brovan::Zones::BrovanZoneController& zone) {
    static const std::string none;
    return zone.brovanModel() ? zone.brovanModel()->brovanStaticModel().documentId : none;
}

} // namespace

GeneratorZoneController::GeneratorZoneController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanEmployeeZoneController(std::move(model)) {}

GeneratorZoneController::~GeneratorZoneController() = default;

void GeneratorZoneController::Inject(Platform::DI::DiContainer& c) {
    BrovanEmployeeZoneController::Inject(c);
    container = &c;
    random = c.TryResolve<Platform::Engine::Random>();
}

const Bonuses::BrovanBonusesService* GeneratorZoneController::BonusesService() const {
    // Only a service that was found is cached, so a call made too early returns null and a later
    // one looks again.
    if (!bonuses && container) bonuses = container->TryResolve<Bonuses::BrovanBonusesService>();
    return bonuses;
}

bool GeneratorZoneController::CanGenerateElements() const {
    if (!IsBuilt() || !parentStorage || parentStorage->IsFull()) return false;
    Brovan::Employees::EmployeeController* employee = AssociatedEmployee();
    if (!employee) return false;
    const Brovan::People::BrovanPeopleZoneTimedJobSubController* job = employee->ZoneTimedJob();
    // An employee without a timed-job part counts as idle, the same as one whose part has no
    // current job.
    return !job || !job->CurrentJob();
}

void GeneratorZoneController::GenerateElement(std::int32_t amount) {
    // Nothing is counted when the room refuses the amount, so the statistics cover only what was
    // stored.
    if (!parentStorage || !parentStorage->TryAddElement(DocumentOf(*this), amount)) return;
    if (auto* statistics = container ? container->TryResolve<Statistics::BrovanStatisticsService>() : nullptr)
        statistics->OnElementGenerated(DocumentOf(*this), amount);
}

// The service keeps its own copy of the document id and does not point back at this zone.
std::shared_ptr<Tamsel::TimedJobs::ITimedJobSpeedFactorService> GeneratorZoneController::CreateJobSpeedFactorService() {
    return std::make_shared<GeneratorTimedJobSpeedFactorService>(
        DocumentOf(*this), container ? container->TryResolve<Skills::ISkillService>() : nullptr);
}

// With includeInstantChance and a chance above 0 each call draws anew, so two calls may differ: at
// a chance of 0.25 a draw of 0.2 gives 0 seconds, while 0.3 goes on to the duration. A job
// duration of 60 with a multiplier of 0.8 then gives 48. Pass false for a figure that must hold
// still, such as one to display.
float GeneratorZoneController::GetGenerationDuration(bool includeInstantChance) const {
    const Bonuses::BrovanBonusesService* bonus = BonusesService();
    const std::string& id = Model().id;
    if (includeInstantChance && bonus) {
        // A chance of 0 never comes up, even on a draw of 0.
        const float chance = bonus->GetInstantaneousProductionBonus(id);
        Platform::Engine::Random& draw = random ? *random : Platform::Engine::Random::Shared();
        if (chance > 0.0f && draw.Range(0.0f, 1.0f) <= chance) return 0.0f;
    }
    const float duration = Model().GetJobDuration(Model().level);
    return bonus ? duration * bonus->GetProductionWorkSpeedMultiplier(id) : duration;
}

void GeneratorZoneController::OnStoredElementsUpdated() {
    if (BrovanZoneEmployeeSubController* employee = Employee()) employee->SendEventToLawyer(STORAGE_UPDATED_EVENT);
}

const Brovan::Zones::IImprovementTierProgress& GeneratorZoneController::GetImprovementSubController() const {
    return ImprovementTierOf(improvements);
}

void GeneratorZoneController::Initialize() {
    BrovanEmployeeZoneController::Initialize();
    improvements = CreateZoneImprovementSubController(*this, Container());
}

void GeneratorZoneController::Dispose() {
    // The base is disposed first, while the room pointer and the tier are still in place for any
    // override it calls.
    BrovanEmployeeZoneController::Dispose();
    parentStorage = nullptr;
    DisposeZoneImprovementSubController(improvements);
}

void GeneratorZoneController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    // The tier first: the base load raises the level, which the tier may hold back.
    LoadImprovementTier<GeneratorPersistentModel>(record, improvements);
    BrovanEmployeeZoneController::LoadInternal(record);
}

std::unique_ptr<Tamsel::Zones::ZoneSaveModel> GeneratorZoneController::SaveInternal() {
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> record = BrovanEmployeeZoneController::SaveInternal();
    SaveImprovementTier<GeneratorPersistentModel>(record.get(), improvements);
    return record;
}

void GeneratorZoneController::RefreshZoneLogicInternal() {
    BrovanEmployeeZoneController::RefreshZoneLogicInternal();
    // The cast gives null when the parent is missing or not a storage room, and the next refresh
    // tries again.
    if (!parentStorage) parentStorage = dynamic_cast<StorageRoomController*>(ParentZone());
    if (parentStorage) parentStorage->RefreshZoneLogic();
}

// Gives the record type that has a place for the tier. LoadInternal and SaveInternal name the same
// type, so the three must change together.
std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratorZoneController::GeneratePersistentModel() const {
    return std::make_unique<GeneratorPersistentModel>();
}

} // namespace Tamsel::Brovan::Game::Zones
