#pragma once

#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanJobDurationZone.h"
#include "Modules/Zones/Runtime/Primary/eSlotType.h"
#include "Modules/Zones/Runtime/Secondary/IClientReceptionBooth.h"

#include <memory>
#include <string_view>

namespace Tamsel::Brovan::Game::Bonuses {
class BrovanBonusesService;
}
namespace Tamsel::Brovan::People {
class BrovanPeopleController;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Zones {
class IZoneClient;
}

namespace Tamsel::Brovan::Game::Zones {

class ReceptionController;

// A booth of the reception, worked by a receptionist: while it can take a client it asks its reception's line
// for the first one, and it serves one client at a time.
class ReceptionBoothController : public BrovanEmployeeZoneController,
                                 public Brovan::Zones::IBrovanJobDurationZone,
                                 public Brovan::Zones::IClientReceptionBooth {
public:
    static constexpr std::string_view CLIENT_READY_EVENT = "CLIENT_READY";
    static constexpr std::string_view JOB_FINISHED_EVENT = "JOB_FINISHED";

    explicit ReceptionBoothController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);

    // The bonuses are looked up when first needed (zones are made before them).
    void Inject(Platform::DI::DiContainer& container);

    bool IsReceptionistAvailable() const override { return AssociatedEmployee() != nullptr; }
    // The person served here, or none.
    Brovan::People::BrovanPeopleController* ServedPerson() const { return people; }
    // The person served here as a client, or none.
    Brovan::Zones::IZoneClient* Client() const;
    bool HasClient() const { return Client() != nullptr; }
    // Built under a built reception, a client place of its own free, a receptionist and no client.
    bool CanRequestClient() const;
    bool HasFreeSlot(Brovan::Zones::eSlotType type) const;
    // The reception above, once there is one.
    ReceptionController* Parent();

    // The client took its place: the receptionist starts.
    void AssociateClient(Brovan::People::BrovanPeopleController& client);
    // A client's machine places it here; a client that is no person is not taken.
    void AssociateClient(Brovan::Zones::IZoneClient& client) override;
    // The receptionist is done: the client goes on.
    void MakeClientLeave() override;
    // Seconds: the level's job duration shortened by the reception's work-speed bonuses.
    float GetJobDuration() const override;
    // A client whose procedure the season no longer brings leaves, and the receptionist drops the job.
    void CheckForceExitCurrentClient();
    // A receptionist who leaves mid-service (fired, moved, replaced) drops the job, and the client goes on as
    // served: the booth, free again, takes the next client once it has a receptionist.
    void FreeEmployee() override;

    void Tick(float deltaTime) override;

private:
    ReceptionController* FindParent() const;

    Platform::DI::DiContainer* container = nullptr;
    const Brovan::Season::ISeasonProceduresFeature* seasonProcedures = nullptr;
    mutable const Bonuses::BrovanBonusesService* bonuses = nullptr;
    ReceptionController* parent = nullptr;
    Brovan::People::BrovanPeopleController* people = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
