#pragma once

#include "Game/Employees/Ports/IDeliveryWorker.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Secondary/IDeliveryWorker.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class World;
}
namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Employees {
class IEmployeesSystem;
}
namespace Tamsel::Brovan::Zones {
class IDeliveryOffice;
class ZoneStorageSubController;
} // namespace Tamsel::Brovan::Zones
namespace Tamsel::Brovan::Skills {
class ISkillService;
}
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Settings {
struct BalanceSettings;
}
namespace Tamsel::Brovan::Game::Statistics {
class BrovanStatisticsService;
}
namespace Tamsel::Brovan::Game::Zones {
class DeliveryBoothController;
class StorageRoomController;
} // namespace Tamsel::Brovan::Game::Zones

namespace Tamsel::Brovan::Game::Employees {

class DeliveryWorkerDocumentsBubbleView;
class DeliveryWorkerDocumentsBubbleViewPool;

// The employee of a delivery booth: it carries documents on the booth's trolley from the storage rooms to the
// offices that miss them. A trip goes through storage rooms in the worker's document order, then offices in its
// procedure order and, within a type, in zone id order. Workers share the work through each other's targets
// and trolleys, read when they decide, so none fetches what another already brings.
class DeliveryWorkerController final : public Brovan::Employees::EmployeeController,
                                       public IDeliveryWorker,
                                       public Brovan::Employees::IDeliveryWorker {
public:
    static constexpr std::string_view CONTROLLER_TYPE = "DeliveryController";
    static constexpr std::string_view DELIVERY_FINISHED_EVENT = "DELIVERY_FINISHED";
    static constexpr std::string_view LEAVE_ANIMATION = "leave";
    // The wait before the first flight when the bubble has yet to pop up, and the gap between flights.
    static constexpr float BUBBLE_SHOW_INTERVAL = 0.4f;
    static constexpr float FLIGHT_STEP = 0.2f;

    // Document id and amount, in the order each document first appeared.
    using Documents = std::vector<std::pair<std::string, std::int32_t>>;

    using EmployeeController::EmployeeController;
    ~DeliveryWorkerController() override;

    // The game person's collaborators, then the worker's; each may be missing (a worker without a zones
    // registry finds nothing to carry).
    void Inject(Platform::DI::DiContainer& container);

    // What the machine asks.
    Tamsel::Zones::ZoneController* GetStorageToGo() const override;
    eAssignStorageToGoResult AssignStorageToGo() override;
    eAssignOfficeResult AssignOfficeToGo() override;
    Tamsel::Zones::ZoneController* ZoneToGo() const override;
    void StartAnimationGetDocumentsFromStorage(std::function<void(eGetDocumentsResult)> onComplete) override;
    void StartAnimationGiveDocumentsToOffice() override;
    bool HasStoredDocuments() const override;
    void ReturnDocumentsToStorages() override;
    void ClearAssociatedStorage() override;
    void SetDeliveryBoothTrolleyActive(bool active) override;

    // What the booth, the bonuses and the skills ask.
    void RefreshMovementSpeed() override { UpdateSpeed(); }
    void RefreshTrolleyLevel() override { UpdateTrolleyLevel(); }
    void UpdateSpeed();
    void UpdateTrolleyLevel();
    void CheckDocumentsBubbleView();
    void Fired() override;

    // Offered, unused by the game.
    bool ShouldGoForDocuments() const { return GetStorageToGo() != nullptr; }
    bool IsFull() const;
    bool ShouldCheckOrderToSearchOffice(const std::string& procedureType) const;
    bool CheckOffice(const Brovan::Zones::IDeliveryOffice& office) const;
    void SetZoneToGo(const Tamsel::Zones::ZoneController* zone);

    // The rules' parts, open to the tests.
    Documents GetDocumentsNeededByOffices() const;
    Documents GetDocumentsNeededByOfficesMinusOnTheWay() const;
    bool DocumentsAreAlreadyOnTheWay(const Documents& needed) const;
    // Null while the worker is in no delivery booth.
    Zones::DeliveryBoothController* Booth() const;
    // The booth's storage; null without a booth.
    Brovan::Zones::ZoneStorageSubController* Trolley() const;
    DeliveryWorkerDocumentsBubbleView* Bubble() const { return bubble; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SpawnInWorldInternal() override;

private:
    // The worker's registered colleagues who carry documents, itself included.
    std::vector<DeliveryWorkerController*> Workers() const;
    std::vector<Zones::StorageRoomController*> StorageRooms() const;
    Zones::StorageRoomController* StorageRoomOf(const std::string& documentId) const;
    // The offices of a procedure type, by zone id.
    std::vector<Tamsel::Zones::ZoneController*> OfficesOf(const std::string& procedureType) const;
    int DocumentPosition(const std::string& documentId) const;
    int ProcedurePosition(const std::string& procedureType) const;
    const std::vector<std::string>& DocumentsOrder() const;
    bool FilterAllows(const std::string& documentId) const;
    std::int32_t Carried(const std::string& documentId) const;
    bool GiveDocumentsToOffice();
    void FlyDocument(const std::string& documentId, const glm::vec3& from, const glm::vec3& to, float at);
    void KillSequences();

    Tamsel::Zones::IZonesSystem* zones = nullptr;
    Brovan::Employees::IEmployeesSystem* employees = nullptr;
    Bonuses::BrovanBonusesService* bonuses = nullptr;
    const Settings::BalanceSettings* balance = nullptr;
    Statistics::BrovanStatisticsService* statistics = nullptr;
    DeliveryWorkerDocumentsBubbleViewPool* bubbles = nullptr;
    Skills::ISkillService* skills = nullptr;
    Platform::Engine::World* world = nullptr;

    // By id: a zone is looked up again whenever it is needed, so a target never outlives its zone.
    std::string zoneToGoId;
    std::vector<std::string> proceduresOrder;
    DeliveryWorkerDocumentsBubbleView* bubble = nullptr;
};

} // namespace Tamsel::Brovan::Game::Employees
