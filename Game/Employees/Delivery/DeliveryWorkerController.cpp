/*
 * Decides what a delivery worker fetches and where it takes it, and moves the stock between
 * storage rooms, the booth's trolley and offices. AssignStorageToGo picks a room and
 * StartAnimationGetDocumentsFromStorage loads from it, which can repeat until the trolley is full
 * or no room qualifies; AssignOfficeToGo and StartAnimationGiveDocumentsToOffice do the same for
 * offices. The pick is kept in zoneToGoId, which the next pick reads as the point to go on from,
 * so the order of calls matters. Demand, stock and colleagues' loads are worked out anew for each
 * decision, while the bubble only mirrors the trolley.
 */
#include "Game/Employees/Delivery/DeliveryWorkerController.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewPool.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "Game/Zones/Delivery/DeliveryBoothController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "Modules/People/Runtime/Secondary/IBrovanPeopleView.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Modules/Skills/Runtime/Primary/eSkillType.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Secondary/IDeliveryOffice.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <algorithm>
#include <memory>

namespace Tamsel::Brovan::Game::Employees {

namespace {

using Tamsel::Zones::ZoneController;

std::int32_t AmountIn(const DeliveryWorkerController::Documents& documents, const std::string& documentId) {
    for (const auto& [id, amount] : documents)
        if (id == documentId) return amount;
    return 0;
}

// A value outside the order gives -1, which compares as earlier than every listed position, so an
// office target of an unlisted type holds back no office in AssignOfficeToGo.
int PositionIn(const std::vector<std::string>& order, const std::string& value) {
    const auto found = std::find(order.begin(), order.end(), value);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

Brovan::Zones::IDeliveryOffice* OfficeOf(ZoneController* zone) {
    return dynamic_cast<Brovan::Zones::IDeliveryOffice*>(zone);
}

// Null storage and an unknown document both count as zero, so callers can pass the storage of a
// room or booth that has none.
std::int32_t StoredIn(const Brovan::Zones::ZoneStorageSubController* storage, const std::string& documentId) {
    if (!storage) return 0;
    const auto found = storage->StoredElements().find(documentId);
    return found == storage->StoredElements().end() ? 0 : found->second;
}

} // namespace

DeliveryWorkerController::~DeliveryWorkerController() = default;

// What is missing decides the fallback: without a world both hand-overs finish at once instead of
// being animated, without a balance the default base speed applies, and without a bubble pool the
// worker carries on with no bubble.
void DeliveryWorkerController::Inject(Platform::DI::DiContainer& container) {
    BrovanPeopleController::Inject(container);
    zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    employees = container.TryResolve<Brovan::Employees::IEmployeesSystem>();
    bonuses = container.TryResolve<Bonuses::BrovanBonusesService>();
    balance = container.TryResolve<Settings::BalanceSettings>();
    statistics = container.TryResolve<Statistics::BrovanStatisticsService>();
    bubbles = container.TryResolve<DeliveryWorkerDocumentsBubbleViewPool>();
    skills = container.TryResolve<Skills::ISkillService>();
    world = container.TryResolve<Platform::Engine::World>();
}

// The procedure order is copied once here, while the documents order is read from the model at
// each use. Without a model the copy stays empty, and then no office counts as needing anything.
void DeliveryWorkerController::InitializeInternal() {
    EmployeeController::InitializeInternal();
    if (const Brovan::People::BrovanPeopleModel* people = brovanModel())
        proceduresOrder = people->brovanStaticModel.proceduresOrder;
}

// The static empty list gives the returned reference something lasting to point at when there is
// no model.
const std::vector<std::string>& DeliveryWorkerController::DocumentsOrder() const {
    static const std::vector<std::string> none;
    const Brovan::People::BrovanPeopleModel* people = brovanModel();
    return people ? people->brovanStaticModel.documentsOrder : none;
}

int DeliveryWorkerController::DocumentPosition(const std::string& documentId) const {
    return PositionIn(DocumentsOrder(), documentId);
}

int DeliveryWorkerController::ProcedurePosition(const std::string& procedureType) const {
    return PositionIn(proceduresOrder, procedureType);
}

// The first AssociatedZone is the person's sub-controller and the second the zone it holds, which
// may be null or of another type; dynamic_cast turns both cases into null.
Zones::DeliveryBoothController* DeliveryWorkerController::Booth() const {
    return AssociatedZone() ? dynamic_cast<Zones::DeliveryBoothController*>(AssociatedZone()->AssociatedZone())
                            : nullptr;
}

Brovan::Zones::ZoneStorageSubController* DeliveryWorkerController::Trolley() const {
    Zones::DeliveryBoothController* booth = Booth();
    return booth && booth->HasStorage() ? &booth->Storage() : nullptr;
}

std::int32_t DeliveryWorkerController::Carried(const std::string& documentId) const {
    return StoredIn(Trolley(), documentId);
}

// A capacity of zero or less means no limit here, and a worker without a trolley is not full
// either.
bool DeliveryWorkerController::IsFull() const {
    const Brovan::Zones::ZoneStorageSubController* trolley = Trolley();
    return trolley && trolley->Capacity() > 0 && trolley->GetTotalStoredElements() >= trolley->Capacity();
}

bool DeliveryWorkerController::HasStoredDocuments() const {
    const Brovan::Zones::ZoneStorageSubController* trolley = Trolley();
    return trolley && trolley->GetTotalStoredElements() > 0;
}

// The booth's filter is matched by its text form against the document id, so the two spellings
// must stay the same. Without a booth everything is allowed.
bool DeliveryWorkerController::FilterAllows(const std::string& documentId) const {
    const Zones::DeliveryBoothController* booth = Booth();
    const Zones::eDocumentsToRetrieve filter = booth ? booth->DocumentsToRetrieve() : Zones::eDocumentsToRetrieve::ALL;
    return filter == Zones::eDocumentsToRetrieve::ALL || Zones::ToString(filter) == documentId;
}

// The worker adds itself when the registry does not list it, because
// GetDocumentsNeededByOfficesMinusOnTheWay must count its own load too. With another kind of
// registry, or none, it sees only itself.
std::vector<DeliveryWorkerController*> DeliveryWorkerController::Workers() const {
    auto* registry = dynamic_cast<Brovan::Employees::EmployeesSystem*>(employees);
    if (!registry) return {const_cast<DeliveryWorkerController*>(this)};
    std::vector<DeliveryWorkerController*> found =
        registry->Find<DeliveryWorkerController>([](const DeliveryWorkerController&) { return true; });
    if (std::find(found.begin(), found.end(), this) == found.end())
        found.push_back(const_cast<DeliveryWorkerController*>(this));
    return found;
}

std::vector<Zones::StorageRoomController*> DeliveryWorkerController::StorageRooms() const {
    std::vector<Zones::StorageRoomController*> rooms;
    if (!zones) return rooms;
    // The predicate has already shown each zone to be a storage room, which is what lets the
    // static_cast go without a check of its own.
    for (ZoneController* zone :
         zones->Find([](const ZoneController& z) { return dynamic_cast<const Zones::StorageRoomController*>(&z); }))
        rooms.push_back(static_cast<Zones::StorageRoomController*>(zone));
    return rooms;
}

// The first room found for a document wins; a second room for the same document is not consulted,
// even when the first is empty.
Zones::StorageRoomController* DeliveryWorkerController::StorageRoomOf(const std::string& documentId) const {
    for (Zones::StorageRoomController* room : StorageRooms())
        if (room->DocumentId() == documentId) return room;
    return nullptr;
}

std::vector<ZoneController*> DeliveryWorkerController::OfficesOf(const std::string& procedureType) const {
    if (!zones) return {};
    std::vector<ZoneController*> offices = zones->Find([&procedureType](const ZoneController& zone) {
        const auto* office = dynamic_cast<const Brovan::Zones::IDeliveryOffice*>(&zone);
        return office && office->ProcedureType() == procedureType;
    });
    // AssignOfficeToGo resumes after its last target, so the order must be the same from call to
    // call. Ids compare as text: "10" comes before "2".
    std::sort(offices.begin(), offices.end(),
              [](const ZoneController* a, const ZoneController* b) { return a->Model().id < b->Model().id; });
    return offices;
}

// Sums the demand of all offices per document. If one office misses 2 of a document and another 3,
// the result holds one entry of 5, placed where the document first turned up. Amounts below 1 are
// left out, so an empty result means nobody misses anything.
DeliveryWorkerController::Documents DeliveryWorkerController::GetDocumentsNeededByOffices() const {
    Documents needed;
    for (const std::string& procedureType : proceduresOrder)
        for (ZoneController* zone : OfficesOf(procedureType))
            for (const auto& [documentId, amount] : OfficeOf(zone)->GetNeededDocuments()) {
                if (amount < 1) continue;
                const std::string& id = documentId;
                auto entry = std::find_if(needed.begin(), needed.end(), [&id](const auto& e) { return e.first == id; });
                if (entry == needed.end())
                    needed.emplace_back(documentId, amount);
                else
                    entry->second += amount;
            }
    return needed;
}

// Takes off what every worker carries, this one included. With 5 missing, 1 on this trolley and 3
// on a colleague's, 1 remains; entries that fall to zero or below are dropped, so the amounts
// returned are at least 1.
DeliveryWorkerController::Documents DeliveryWorkerController::GetDocumentsNeededByOfficesMinusOnTheWay() const {
    Documents needed = GetDocumentsNeededByOffices();
    for (const DeliveryWorkerController* worker : Workers())
        for (auto& [documentId, amount] : needed) amount -= worker->Carried(documentId);
    std::erase_if(needed, [](const auto& entry) { return entry.second <= 0; });
    return needed;
}

// Counts only the colleagues' trolleys, unlike the subtraction above. Each document must be
// covered in full: with 3 missing, loads of 1 and 2 suffice, but one uncovered document makes the
// answer false. An empty demand counts as covered.
bool DeliveryWorkerController::DocumentsAreAlreadyOnTheWay(const Documents& needed) const {
    const std::vector<DeliveryWorkerController*> workers = Workers();
    for (const auto& [documentId, amount] : needed) {
        std::int32_t carried = 0;
        for (const DeliveryWorkerController* worker : workers)
            if (worker != this) carried += worker->Carried(documentId);
        if (carried < amount) return false;
    }
    return true;
}

ZoneController* DeliveryWorkerController::ZoneToGo() const {
    return zones && !zoneToGoId.empty() ? zones->Find(zoneToGoId) : nullptr;
}

void DeliveryWorkerController::SetZoneToGo(const ZoneController* zone) { zoneToGoId = zone ? zone->Model().id : ""; }

// Walks the documents order and returns the first room that passes the booth's filter, is missed
// by an office, is not left to a colleague, lies ahead on this trip and has stock. It changes
// nothing; AssignStorageToGo stores the result.
ZoneController* DeliveryWorkerController::GetStorageToGo() const {
    const Documents needed = GetDocumentsNeededByOffices();
    if (needed.empty() || DocumentsAreAlreadyOnTheWay(needed)) return nullptr;
    const std::vector<DeliveryWorkerController*> workers = Workers();
    // An office as target gives null here, which lifts the "only forward" rule and lets a new trip
    // start from the first room.
    const auto* target = dynamic_cast<const Zones::StorageRoomController*>(ZoneToGo());
    for (const std::string& documentId : DocumentsOrder()) {
        if (!FilterAllows(documentId) || AmountIn(needed, documentId) < 1) continue;
        Zones::StorageRoomController* room = StorageRoomOf(documentId);
        // A document without a storage room in the scene cannot be fetched.
        if (!room) continue;
        const int position = DocumentPosition(documentId);
        // A colleague heading for an earlier room is expected to pass the later ones too. With
        // rooms at positions 0, 1 and 2, a colleague bound for 1 blocks 1 and 2 but leaves 0 open.
        const bool taken = std::any_of(workers.begin(), workers.end(), [&](const DeliveryWorkerController* other) {
            if (other == this) return false;
            const auto* heading = dynamic_cast<const Zones::StorageRoomController*>(other->ZoneToGo());
            return heading && (heading == room || DocumentPosition(heading->DocumentId()) < position);
        });
        if (taken) continue;
        // Never back to the same or an earlier storage room on one trip.
        if (target && position <= DocumentPosition(target->DocumentId())) continue;
        if (StoredIn(room->HasStorage() ? &room->Storage() : nullptr, documentId) >= 1) return room;
    }
    return nullptr;
}

// A full trolley leaves the old target in place, while finding no room clears it. Either way the
// target is no office, so AssignOfficeToGo then searches from the start of the procedure order.
eAssignStorageToGoResult DeliveryWorkerController::AssignStorageToGo() {
    if (IsFull()) return eAssignStorageToGoResult::IS_FULL;
    ZoneController* storage = GetStorageToGo();
    SetZoneToGo(storage);
    return storage ? eAssignStorageToGoResult::SUCCESS : eAssignStorageToGoResult::NO_MORE_TO_RETRIEVE;
}

// The stock changes hands at once, inside this call; the flights that follow are only for show.
// onComplete hears SUCCESS after them, even when the room had nothing to give, so the caller must
// look at the trolley to learn what was loaded.
void DeliveryWorkerController::StartAnimationGetDocumentsFromStorage(
    std::function<void(eGetDocumentsResult)> onComplete) {
    auto* room = dynamic_cast<Zones::StorageRoomController*>(ZoneToGo());
    if (!room) {
        if (onComplete) onComplete(eGetDocumentsResult::STORAGE_NOT_FOUND);
        return;
    }
    if (IsFull()) {
        if (onComplete) onComplete(eGetDocumentsResult::IS_FULL);
        return;
    }
    Zones::DeliveryBoothController* booth = Booth();
    // Taken before the loop as a copy, so loading the trolley does not alter the amounts being
    // walked. The worker's own load from earlier rooms is already subtracted.
    const Documents needed = GetDocumentsNeededByOfficesMinusOnTheWay();
    float t = 0.0f;
    Platform::Tween::Sequence sequence;
    if (world) {
        sequence = Platform::Tween::Sequence::Create(*world);
        sequence.SetTarget(this);
    }
    // A hidden bubble needs time to pop up, so the first flight then starts at 0.4 and the second
    // at 0.6, instead of 0 and 0.2.
    if (!bubble || !bubble->IsActive()) {
        if (sequence.IsValid()) sequence.AppendInterval(BUBBLE_SHOW_INTERVAL);
        t = BUBBLE_SHOW_INTERVAL;
    }
    CheckDocumentsBubbleView();
    for (const auto& [documentId, amount] : needed) {
        if (!booth || StoredIn(room->HasStorage() ? &room->Storage() : nullptr, documentId) < 1) continue;
        // Space is read again for each document because the previous one used some. With 2 places
        // left and 5 missing, 2 are asked for; if the room holds 1, only that 1 goes on the
        // trolley.
        const std::int32_t take = std::min(booth->SpaceLeft(), amount);
        const std::int32_t removed = room->RemoveMaxElementsPossible(documentId, take);
        if (removed <= 0 || !booth->TryAddElement(documentId, removed)) continue;
        // The first document loaded brings up a bubble that was hidden for an empty trolley; with
        // the bubble already up, a further one switches it to another document.
        if (bubble && bubble->IsActive())
            bubble->ChangeViewedDocument();
        else
            CheckDocumentsBubbleView();
        if (bubble && sequence.IsValid())
            sequence.Insert(t, bubble->MoveDocumentSequence(documentId, room->GetDocumentBubblePosition(),
                                                            bubble->transform().position()));
        t += FLIGHT_STEP;
    }
    if (t > 0.0f && Animation()) Animation()->PlayAnimation(LEAVE_ANIMATION, nullptr);
    // Aimed at the worker like the giving sequence, so a disposed worker hears no completion.
    auto complete = [this, onComplete = std::move(onComplete)] {
        CheckDocumentsBubbleView();
        if (onComplete) onComplete(eGetDocumentsResult::SUCCESS);
    };
    // Without a world there is no sequence to wait for, so the completion runs before this method
    // returns.
    if (!sequence.IsValid()) {
        complete();
        return;
    }
    sequence.AppendCallback(std::move(complete));
}

// Goes on from the current office target and takes the first office that misses something on the
// trolley. With offices a1 and a2 of the first type and b1 of the second, a target of a1 leaves a2
// and b1 to be tried. ERROR means the trolley holds documents that no remaining office misses; the
// target then stays as it was.
eAssignOfficeResult DeliveryWorkerController::AssignOfficeToGo() {
    const Brovan::Zones::ZoneStorageSubController* trolley = Trolley();
    if (!trolley || trolley->GetTotalStoredElements() <= 0) return eAssignOfficeResult::EMPTY;
    ZoneController* target = ZoneToGo();
    const Brovan::Zones::IDeliveryOffice* targetOffice = OfficeOf(target);
    const int targetPosition = targetOffice ? ProcedurePosition(targetOffice->ProcedureType()) : -1;
    for (const std::string& procedureType : proceduresOrder) {
        const int position = ProcedurePosition(procedureType);
        if (targetOffice && position < targetPosition) continue;
        const bool sameType = targetOffice && position == targetPosition;
        // Within the target's own type, offices are passed over up to and including the target.
        // Other types have no such point, so all their offices are open from the start.
        bool pastTarget = !sameType;
        for (ZoneController* zone : OfficesOf(procedureType)) {
            if (!pastTarget) {
                pastTarget = zone == target;
                continue;
            }
            for (const auto& [documentId, amount] : OfficeOf(zone)->GetNeededDocuments())
                if (amount >= 1 && Carried(documentId) >= 1) {
                    SetZoneToGo(zone);
                    return eAssignOfficeResult::SUCCESS;
                }
        }
    }
    return eAssignOfficeResult::ERROR;
}

// The documents stay on the trolley during the flights and change hands in the final callback, the
// opposite of loading. Until then colleagues still count them as carried.
void DeliveryWorkerController::StartAnimationGiveDocumentsToOffice() {
    Brovan::Zones::IDeliveryOffice* office = OfficeOf(ZoneToGo());
    if (!office) return;
    if (!world) {
        GiveDocumentsToOffice();
        return;
    }
    Platform::Tween::Sequence sequence = Platform::Tween::Sequence::Create(*world);
    sequence.SetTarget(this);
    float t = 0.0f;
    for (const auto& [documentId, amount] : office->GetNeededDocuments()) {
        if (Carried(documentId) < 1) continue;
        if (bubble)
            sequence.Insert(t, bubble->MoveDocumentSequence(documentId, bubble->transform().position(),
                                                            office->GetDocumentBubblePosition(documentId)));
        // Advances even without a bubble, so t above zero tells that something is being handed
        // over and the leave animation plays.
        t += FLIGHT_STEP;
    }
    if (t > 0.0f && Animation()) Animation()->PlayAnimation(LEAVE_ANIMATION, nullptr);
    sequence.AppendCallback([this] { GiveDocumentsToOffice(); });
}

// Looks up the office and its demand again, since either may have changed during the flights. The
// finish event goes out whether or not anything was delivered.
bool DeliveryWorkerController::GiveDocumentsToOffice() {
    bool accepted = false;
    Zones::DeliveryBoothController* booth = Booth();
    if (Brovan::Zones::IDeliveryOffice* office = OfficeOf(ZoneToGo()); office && booth)
        for (const auto& [documentId, missing] : office->GetNeededDocuments()) {
            if (Carried(documentId) < 1) continue;
            // The office is offered what really left the trolley: with 4 missing and 3 carried, it
            // is offered 3.
            const std::int32_t moved = booth->RemoveMaxElementsPossible(documentId, missing);
            accepted = moved > 0 && office->ReceiveDocuments(documentId, moved);
            if (!accepted) continue;
            if (statistics) statistics->OnElementDelivered(documentId, moved);
            CheckDocumentsBubbleView();
        }
    if (bubble) bubble->ResetDocumentsAnimations();
    SendEvent(DELIVERY_FINISHED_EVENT);
    return accepted;
}

// Each document goes back to the room that StorageRoomOf finds for it, and the trolley is emptied
// only after the walk, because clearing it earlier would change the elements being read.
void DeliveryWorkerController::ReturnDocumentsToStorages() {
    Brovan::Zones::ZoneStorageSubController* trolley = Trolley();
    if (!trolley) return;
    for (const auto& [documentId, amount] : trolley->StoredElements())
        if (amount > 0)
            if (Zones::StorageRoomController* room = StorageRoomOf(documentId)) room->TryAddElement(documentId, amount);
    ClearAssociatedStorage();
}

void DeliveryWorkerController::ClearAssociatedStorage() {
    if (Brovan::Zones::ZoneStorageSubController* trolley = Trolley()) trolley->RemoveAllElements();
    CheckDocumentsBubbleView();
}

void DeliveryWorkerController::SetDeliveryBoothTrolleyActive(bool active) {
    if (Zones::DeliveryBoothController* booth = Booth()) booth->SetTrolleyActive(active);
}

// Both steps after the base call go through Booth(), so they take effect only while the worker's
// zone still resolves.
void DeliveryWorkerController::Fired() {
    EmployeeController::Fired();
    ReturnDocumentsToStorages();
    SetDeliveryBoothTrolleyActive(true);
}

bool DeliveryWorkerController::ShouldCheckOrderToSearchOffice(const std::string& procedureType) const {
    const Brovan::Zones::IDeliveryOffice* office = OfficeOf(ZoneToGo());
    return office && office->ProcedureType() == procedureType;
}

// One stored unit of any missing document is enough for true; whether the stock covers the whole
// demand is not asked.
bool DeliveryWorkerController::CheckOffice(const Brovan::Zones::IDeliveryOffice& office) const {
    if (!office.HasClient() || office.IsWorkingOnProcedure()) return false;
    for (const auto& [documentId, amount] : office.GetNeededDocuments()) {
        if (amount < 1) continue;
        Zones::StorageRoomController* room = StorageRoomOf(documentId);
        if (room && StoredIn(room->HasStorage() ? &room->Storage() : nullptr, documentId) >= 1) return true;
    }
    return false;
}

// Starts from the base speed each time, so repeated refreshes do not pile up. A base of 2, a booth
// multiplier of 1.5 and a skill value of 2 give 6.
void DeliveryWorkerController::UpdateSpeed() {
    auto* view = View();
    if (!view) return;
    float speed = balance ? balance->baseSpeed : Settings::BalanceSettings{}.baseSpeed;
    if (AssociatedZone() && AssociatedZone()->AssociatedZone() && bonuses)
        speed *= bonuses->GetTotalDeliverySpeedMultiplier(AssociatedZone()->AssociatedZone()->Model().id);
    if (Skills::IActiveSkill* skill =
            skills ? skills->SearchActiveSkill(Skills::eSkillType::FASTER_DELIVERY_WORKERS) : nullptr) {
        // Runs on every refresh while the skill is active, not just on the first.
        skill->EffectApplied();
        speed *= skill->Value();
    }
    view->SetSpeed(speed);
}

// Booth levels count from 1 and trolley visuals from 0, so level 1 shows visual 0, as does a
// worker without a booth.
void DeliveryWorkerController::UpdateTrolleyLevel() {
    auto* view = View();
    auto* visual = view ? dynamic_cast<People::BrovanPeopleVisualData*>(view->VisualData()) : nullptr;
    if (!visual) return;
    const Zones::DeliveryBoothController* booth = Booth();
    visual->UpdateTrolley(booth ? booth->Model().level - 1 : 0);
}

// The trolley's transform is looked up before UpdateTrolleyLevel works on the visual data that
// holds it.
void DeliveryWorkerController::SpawnInWorldInternal() {
    EmployeeController::SpawnInWorldInternal();
    if (auto* view = View())
        if (auto* visual = dynamic_cast<People::BrovanPeopleVisualData*>(view->VisualData()))
            visual->FindTrolleyTransform();
    UpdateTrolleyLevel();
    UpdateSpeed();
}

// Brings the bubble in line with the trolley and is called after changes to the load. The bubble
// is taken from the pool on first need and kept until the worker is disposed; without a trolley it
// is left as it is.
void DeliveryWorkerController::CheckDocumentsBubbleView() {
    const Brovan::Zones::ZoneStorageSubController* trolley = Trolley();
    if (!trolley) return;
    if (!bubble) {
        if (!bubbles) return;
        bubble = bubbles->Spawn();
        if (!bubble) return;
        auto* view = View();
        Brovan::People::IBrovanPeopleVisualData* visual = view ? view->VisualData() : nullptr;
        Platform::Engine::Transform* alert = visual ? visual->AlertTransform() : nullptr;
        bubble->SetData(alert ? &alert->gameObject() : nullptr, trolley);
        // Leaves the view inactive, so the Show below counts as a first one and picks a document
        // and a position.
        bubble->Hide();
    }
    if (trolley->GetTotalStoredElements() <= 0) {
        if (bubble->IsActive()) bubble->Hide();
        return;
    }
    // The amounts are written before showing, so the bubble does not come up with old numbers.
    bubble->UpdateFromStorage();
    bubble->Show();
}

// Reaches the sequences made here because both were given this worker as their target; one created
// without SetTarget would survive and call back into it.
void DeliveryWorkerController::KillSequences() {
    if (world) Platform::Tween::Tweens::Kill(*world, this);
}

void DeliveryWorkerController::DisposeInternal() {
    EmployeeController::DisposeInternal();
    if (bubble) {
        bubble->Hide();
        // Drops the pivot and the trolley before the bubble returns to the pool, so that it does
        // not go on reading a storage it no longer belongs to.
        bubble->SetData(nullptr, nullptr);
        if (bubbles) bubbles->Despawn(*bubble);
        bubble = nullptr;
    }
    // No completion may reach a disposed worker.
    KillSequences();
}

} // namespace Tamsel::Brovan::Game::Employees
