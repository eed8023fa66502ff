/*
 * Runs a delivery booth on top of the employee zone. Storage questions go to the zone's storage,
 * with a fixed answer for a booth that has none, while the document filter lives in the booth
 * model. A filter change collects the choices that the built rooms offer and steps through that
 * list. Loading and saving move the filter and the improvement tier between the zone and its
 * record, and the improvement sub-controller is made in Initialize and handed to its dispose
 * helper in Dispose.
 */
#include "Game/Zones/Delivery/DeliveryBoothController.h"

#include "Game/Zones/Delivery/DeliveryBoothModel.h"
#include "Game/Zones/Delivery/DeliveryBoothPersistentModel.h"
#include "Game/Zones/ZoneImprovements.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Secondary/IDeliveryWorker.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneImprovementSubController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <limits>
#include <utility>

namespace Tamsel::Brovan::Game::Zones {

namespace {

// A room that exists but is not built yet doesn't count, and one built room of the type is enough.
bool HasBuiltRoom(const Tamsel::Zones::IZonesSystem& zones, const std::string& roomType) {
    return zones.FindFirst([&roomType](const Tamsel::Zones::ZoneController& zone) {
        return zone.IsBuilt() && zone.Model().Template().zoneType == roomType;
    }) != nullptr;
}

} // namespace

// The base takes the model first, so the cast has to read it back through Model(): the parameter
// is already moved from. A model of another class leaves boothModel null, which each use of it
// checks.
DeliveryBoothController::DeliveryBoothController(std::unique_ptr<Tamsel::Zones::ZoneModel> model)
    : BrovanEmployeeZoneController(std::move(model)), boothModel(dynamic_cast<DeliveryBoothModel*>(&Model())) {}

DeliveryBoothController::~DeliveryBoothController() = default;

DeliveryBoothController::eDocumentsToRetrieve DeliveryBoothController::DocumentsToRetrieve() const {
    return boothModel ? boothModel->documentsToRetrieve : eDocumentsToRetrieve::ALL;
}

// Without storage a booth is empty but not full, and SpaceLeft gives 0, so a caller can't take a
// missing storage for free room by asking SpaceLeft.
bool DeliveryBoothController::IsEmpty() const { return !HasStorage() || Storage().IsEmpty(); }

bool DeliveryBoothController::IsFull() const { return HasStorage() && Storage().IsFull(); }

std::int32_t DeliveryBoothController::SpaceLeft() const {
    if (!HasStorage()) return 0;
    // No capacity sets no limit, as for the storage itself.
    if (Storage().Capacity() <= 0) return std::numeric_limits<std::int32_t>::max();
    return Storage().StillAvailable();
}

bool DeliveryBoothController::TryAddElement(const std::string& elementId, std::int32_t amount) {
    return HasStorage() && Storage().TryAddElement(elementId, amount);
}

bool DeliveryBoothController::TryRemoveElement(const std::string& elementId, std::int32_t amount) {
    return HasStorage() && Storage().TryRemoveElement(elementId, amount);
}

std::int32_t DeliveryBoothController::RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount) {
    return HasStorage() ? Storage().RemoveMaxElementsPossible(elementId, maxAmount) : 0;
}

// The view, its data and the trolley object can each be missing. The early return comes before the
// flag is stored, so a request made without a trolley leaves trolleyActive at its earlier value.
void DeliveryBoothController::SetTrolleyActive(bool active) {
    Brovan::Zones::BrovanZoneView* view = View();
    Brovan::Zones::BrovanZoneViewData* data = view ? view->ViewData() : nullptr;
    Platform::Engine::SceneObject* trolley = data ? data->Trolley.Get() : nullptr;
    if (!trolley) return;
    trolleyActive = active;
    trolley->SetActive(active);
}

bool DeliveryBoothController::CanShowDocumentChoice(const DeliveryBoothController& booth,
                                                    const Tamsel::Zones::IZonesSystem& zones) {
    return booth.IsBuilt() && HasBuiltRoom(zones, Brovan::Zones::BrovanZonesConstants::ARCHIVE_STORAGE_TYPE);
}

bool DeliveryBoothController::CanChangeDocumentChoice(const DeliveryBoothController& booth,
                                                      bool deliveryControlUnlocked) {
    return booth.IsBuilt() && deliveryControlUnlocked;
}

// Looks up the investigation's state and leaves the rule itself to the overload above, so both
// give the same answer for the same state.
bool DeliveryBoothController::CanChangeDocumentChoice(
    const DeliveryBoothController& booth, const Brovan::Investigation::IInvestigationSystem& investigations) {
    return CanChangeDocumentChoice(booth, investigations.IsInvestigationUnlocked(DELIVERY_CONTROL_INVESTIGATION));
}

std::vector<DeliveryBoothController::eDocumentsToRetrieve> DeliveryBoothController::AvailableChoices(
    const Tamsel::Zones::IZonesSystem& zones) {
    using Brovan::Zones::BrovanZonesConstants;
    struct Choice {
        eDocumentsToRetrieve member;
        const char* roomType;
    };
    // ALL needs no room, so the list is never empty and ALL is its first entry. With built
    // paralegal and detective rooms the result is ALL, PARALEGAL, DETECTIVE.
    std::vector<eDocumentsToRetrieve> available{eDocumentsToRetrieve::ALL};
    for (const Choice& choice :
         {Choice{eDocumentsToRetrieve::PARALEGAL, BrovanZonesConstants::PARALEGAL_STORAGE_TYPE},
          Choice{eDocumentsToRetrieve::ARCHIVE, BrovanZonesConstants::ARCHIVE_STORAGE_TYPE},
          Choice{eDocumentsToRetrieve::DETECTIVE, BrovanZonesConstants::DETECTIVE_STORAGE_TYPE}}) {
        if (HasBuiltRoom(zones, choice.roomType)) available.push_back(choice.member);
    }
    return available;
}

DeliveryBoothController::eDocumentsToRetrieve DeliveryBoothController::NextChoice(
    const std::vector<eDocumentsToRetrieve>& available, eDocumentsToRetrieve current, bool forward) {
    if (available.size() < 2) return eDocumentsToRetrieve::ALL;
    const auto count = static_cast<std::ptrdiff_t>(available.size());
    // A current choice that is not in the list, for example because its room no longer stands
    // built, keeps position -1: forward then gives the first entry and backward the last.
    std::ptrdiff_t position = -1;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (available[static_cast<std::size_t>(i)] == current) position = i;
    position += forward ? 1 : -1;
    // With three entries, back from the first goes 0 to -1 and becomes 2, while forward from the
    // last goes 2 to 3 and 3 % 3 gives 0. The negative case is handled before the remainder, since
    // -1 % 3 is -1 in C++ and would index outside the list.
    if (position < 0) position = count - 1;
    return available[static_cast<std::size_t>(position % count)];
}

void DeliveryBoothController::ChangeDocumentToRetrieve(const Tamsel::Zones::IZonesSystem& zones, bool forward) {
    if (boothModel)
        boothModel->documentsToRetrieve = NextChoice(AvailableChoices(zones), boothModel->documentsToRetrieve, forward);
}

void DeliveryBoothController::Initialize() {
    // The base is set up first; the improvement sub-controller is then made from this zone and its
    // container, which may be null.
    BrovanEmployeeZoneController::Initialize();
    improvements = CreateZoneImprovementSubController(*this, Container());
}

void DeliveryBoothController::Dispose() {
    BrovanEmployeeZoneController::Dispose();
    DisposeZoneImprovementSubController(improvements);
}

// The tier and the filter are taken from the record before the base loads its part, so both are
// already set when the base's load runs. A record of another class leaves the filter as it was; in
// a booth record a value such as 7 becomes ALL.
void DeliveryBoothController::LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) {
    LoadImprovementTier<DeliveryBoothPersistentModel>(record, improvements);
    // A value that names no filter fetches everything.
    if (const auto* booth = dynamic_cast<const DeliveryBoothPersistentModel*>(&record); booth && boothModel)
        boothModel->documentsToRetrieve =
            DocumentsToRetrieveFromValue(booth->documentsToRetrieve).value_or(eDocumentsToRetrieve::ALL);
    BrovanEmployeeZoneController::LoadInternal(record);
}

// The base makes the record and the booth then fills in its own two members. The filter is read
// through DocumentsToRetrieve, so a zone without a booth model saves ALL, which is 0.
std::unique_ptr<Tamsel::Zones::ZoneSaveModel> DeliveryBoothController::SaveInternal() {
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> record = BrovanEmployeeZoneController::SaveInternal();
    SaveImprovementTier<DeliveryBoothPersistentModel>(record.get(), improvements);
    if (auto* booth = dynamic_cast<DeliveryBoothPersistentModel*>(record.get()))
        booth->documentsToRetrieve = static_cast<std::int32_t>(DocumentsToRetrieve());
    return record;
}

void DeliveryBoothController::RefreshZoneLogicInternal() {
    BrovanEmployeeZoneController::RefreshZoneLogicInternal();
    // Applies the remembered state to the view's trolley object again after the base refresh;
    // without a trolley this does nothing.
    SetTrolleyActive(trolleyActive);
}

void DeliveryBoothController::RefreshAfterImprovementUpgrade() {
    BrovanEmployeeZoneController::RefreshAfterImprovementUpgrade();
    // The cast gives null both for a booth without an employee and for an employee who is no
    // delivery worker, so one check covers both.
    if (auto* worker = dynamic_cast<Brovan::Employees::IDeliveryWorker*>(AssociatedEmployee()))
        worker->RefreshMovementSpeed();
}

// The class made here must stay the one that LoadInternal and SaveInternal cast to, or the filter
// would be skipped.
std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> DeliveryBoothController::GeneratePersistentModel() const {
    return std::make_unique<DeliveryBoothPersistentModel>();
}

const Brovan::Zones::IImprovementTierProgress& DeliveryBoothController::GetImprovementSubController() const {
    return ImprovementTierOf(improvements);
}

} // namespace Tamsel::Brovan::Game::Zones
