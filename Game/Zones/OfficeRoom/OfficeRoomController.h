#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Primary/IBrovanJobDurationZone.h"
#include "Modules/Zones/Runtime/Primary/IQueueZone.h"
#include "Modules/Zones/Runtime/Secondary/IClientOfficeZone.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOfficeZone.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeClientQueue.h"
#include "Modules/Zones/Runtime/Secondary/IDeliveryOffice.h"
#include "Modules/Zones/Runtime/Secondary/IOfficeRoom.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueEventsListener.h"
#include "Modules/Zones/Runtime/Secondary/IZoneStorageEventsListener.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Brovan::LawyerAttributes {
class IAttributeApplicatorService;
}
namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}
namespace Tamsel::Brovan::Procedures {
class ProcedureModel;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Zones {
class IEmployeeNeededView;
class IEmployeeNeededViewPool;
class IZoneImprovementSubController;
class OfficeDocumentsRequiredBubbleView;
class OfficeDocumentsRequiredBubbleViewPool;
class ZoneQueueSubController;
} // namespace Tamsel::Brovan::Zones
namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::Game::Procedures {
class ProcedureFeatureService;
}
namespace Tamsel::Brovan::Currency {
class ICurrencyService;
}

namespace Tamsel::Brovan::Game::Zones {

class IOfficeRoomEventsListener;
class IOfficeRoomProcedureGeneratorService;

// An office: one lawyer serves one client at a time on the procedure of the office's type, with the documents
// brought into its storage, while the other clients wait in its own line on its chairs. It pays the procedure's
// reward when the lawyer's job ends, takes a deposit from a client joining its line when the bonuses grant one,
// and shows a marker while it has no lawyer and a bubble with the documents still missing.
class OfficeRoomController : public Brovan::Zones::BrovanZoneController,
                             public Brovan::Zones::IBrovanImprovementZone,
                             public Brovan::Zones::IQueueZone,
                             public Brovan::Zones::IZoneStorageEventsListener,
                             public Brovan::Zones::IZoneQueueEventsListener,
                             public Brovan::Zones::IBrovanJobDurationZone,
                             public Brovan::Zones::IOfficeRoom,
                             public Brovan::Zones::ILawyerOffice,
                             public Brovan::Zones::IClientOfficeZone,
                             public Brovan::Zones::IOfficeClientQueue,
                             public Brovan::Zones::ILawyerOfficeZone,
                             public Brovan::Zones::IDeliveryOffice {
public:
    static constexpr std::string_view CLIENT_READY_EVENT = "CLIENT_READY";
    // The lawyer's own job sends it; named here for the machines.
    static constexpr std::string_view JOB_FINISHED_EVENT = "JOB_FINISHED";
    static constexpr std::string_view JOB_READY_EVENT = "JOB_READY";
    static constexpr std::string_view FREED_LAWYER_EVENT = "FREED_LAWYER_EVENT";

    explicit OfficeRoomController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~OfficeRoomController() override;

    // The game zone's collaborators, then the office's; each of the office's may be missing.
    void Inject(Platform::DI::DiContainer& container);

    // Life cycle.
    void Initialize() override;
    void Dispose() override;
    void BindViewInternal(Tamsel::Zones::IZoneView& view) override;
    void Tick(float deltaTime) override;
    void RefreshZoneLogicInternal() override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;
    // The row's price; from level 2 on, less the office-upgrade discount of its procedure type.
    double GetBuildMoneyCost(std::int32_t level) const override;

    // Made in Initialize, dropped in Dispose.
    Brovan::Zones::ZoneQueueSubController& GetZoneQueueSubController() override { return *queue; }
    bool HasQueueSubController() const { return queue != nullptr; }
    const Brovan::Zones::IImprovementTierProgress& GetImprovementSubController() const override;

    // Rules the machines, clients and season ask.
    bool CanRequestClient() const;
    bool CanStartProcedure() const override;
    bool CanAcceptClientInQueue() const override;
    // One of the office's own slots of that type is free.
    bool HasFreeSlot(std::int32_t slotType) const;
    bool IsLawyerAvailable() const override { return lawyer != nullptr; }
    bool HasClient() const override { return client != nullptr; }
    bool HasProcedure() const { return currentProcedure != nullptr; }
    // The lawyer has a zone job under way; false without a lawyer.
    bool IsWorkingOnProcedure() const override;
    // The lawyer as a person; null without one.
    Brovan::People::BrovanPeopleController* LawyerPerson() const;
    // Null before the first procedure was paid.
    const Brovan::Procedures::ProcedureModel* LastCompletedProcedure() const { return lastCompletedProcedure.get(); }

    // The office's view for procedures, clients and documents.
    const Brovan::Zones::BrovanZoneModel& OfficeModel() const override;
    // The row's procedure type (for the lawyers' registry too).
    const std::string& ProcedureType() const override;
    const Brovan::Procedures::ProcedureModel* CurrentProcedure() const override { return currentProcedure.get(); }
    Brovan::Zones::IZoneClient* Client() const override { return client; }
    // The client is served here: marked as being processed, the documents bubble refreshed.
    void AssociateClient(Brovan::Zones::IZoneClient& newClient) override;
    const std::map<std::string, std::int32_t>& StoredDocuments() const override;

    // The client who reached the office with a lawyer there: served, a procedure opened, the lawyer told.
    void AssociateNewClient(Brovan::Zones::IZoneClient& newClient) override;
    void CreateProcedure();
    // Pays the procedure, consumes its documents and lets the client go.
    void ProcessClient() override;
    // The client as the person the lawyer leads.
    Brovan::People::BrovanPeopleController* CurrentClient() const override;
    // Offered, unused by the game.
    void MakeClientLeave();
    void SpendDocuments();

    float GetProcedureDuration(bool includeInstantJobChance) override;
    float GetReward() const;
    // Document id to the amount still missing; empty without a procedure.
    std::map<std::string, std::int32_t> GetNeededDocuments() const override;
    // The lawyer's procedure job lasts this long (the instant chance included).
    float GetJobDuration() const override;
    // Where the documents bubble shows that document; the origin without a bubble.
    glm::vec3 GetDocumentBubblePosition(const std::string& documentId) const override;
    bool ReceiveDocuments(const std::string& documentId, std::int32_t amount) override;

    // The lawyer.
    Tamsel::Zones::ZoneController& Zone() override { return *this; }
    Brovan::Zones::IOfficeLawyer* Lawyer() const override { return lawyer; }
    void AssociateLawyer(Brovan::Zones::IOfficeLawyer* newLawyer, bool fromLoad) override;
    void FreeLawyer() override;

    // Markers.
    void CheckLawyerNeededView();
    void CheckDocumentsRequiredView();
    Brovan::Zones::IEmployeeNeededView* LawyerNeededView() const { return lawyerNeededView; }
    Brovan::Zones::OfficeDocumentsRequiredBubbleView* DocumentsRequiredView() const { return documentsView; }

    // Season exits: the clients whose procedure the season no longer lets this office serve leave.
    void CheckForceExitSeasonalClients();
    void CheckForceExitCurrentClient();
    void CheckForceExitQueueClients();

    // Serves the current client and then every waiting one at once, each paid as a finished procedure.
    void CompleteCurrentClientAndQueue();
    void CompleteCurrentClient();

    // Storage and waiting-line events.
    void OnAddedElement(const std::string& elementId, std::int32_t amount) override;
    void OnSubstractElement(const std::string& elementId, std::int32_t amount) override;
    void OnClear() override;
    // A client joining the line brings the deposit the bonuses grant.
    void OnEnter(Tamsel::Queue::IQueueElement& element) override;
    void OnDequeue(Tamsel::Queue::IQueueElement&) override {}
    void OnForceExit(Tamsel::Queue::IQueueElement&) override {}
    void OnOpen() override {}
    void OnClose() override {}

private:
    // Only after the current client is served: it takes the office's procedure and storage for each queued client,
    // which would rob a client still at the desk of its procedure and documents.
    void CompleteQueue();
    // The queued clients in line order, with their queue places.
    struct QueuedClient {
        Tamsel::Queue::IQueueElement* element;
        Brovan::Zones::IZoneClient* client;
    };
    std::vector<QueuedClient> QueuedClients() const;
    bool MustLeave(const Brovan::Zones::IZoneClient& queuedClient) const;
    void SendToLawyer(std::string_view eventName) const;
    void ApplyLawyerAttributes(bool apply) const;
    void ClientLeaves();

    Brovan::Zones::DefaultZoneQueueConditionsController conditions;
    std::unique_ptr<Brovan::Zones::ZoneQueueSubController> queue;
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> improvements;

    Brovan::LawyerAttributes::IAttributeApplicatorService* attributeApplicator = nullptr;
    const Game::Bonuses::BrovanBonusesService* bonuses = nullptr;
    Brovan::Currency::ICurrencyService* currency = nullptr;
    Brovan::Zones::IEmployeeNeededViewPool* lawyerNeededViews = nullptr;
    Brovan::Zones::OfficeDocumentsRequiredBubbleViewPool* documentsViews = nullptr;
    Brovan::Season::ISeasonProceduresFeature* season = nullptr;
    IOfficeRoomProcedureGeneratorService* procedureGenerator = nullptr;
    IOfficeRoomEventsListener* eventsListener = nullptr;
    Game::Procedures::ProcedureFeatureService* procedures = nullptr;

    Brovan::Zones::IOfficeLawyer* lawyer = nullptr;
    Brovan::Zones::IZoneClient* client = nullptr;
    std::shared_ptr<Brovan::Procedures::ProcedureModel> currentProcedure;
    std::shared_ptr<Brovan::Procedures::ProcedureModel> lastCompletedProcedure;
    Brovan::Zones::IEmployeeNeededView* lawyerNeededView = nullptr;
    Brovan::Zones::OfficeDocumentsRequiredBubbleView* documentsView = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
