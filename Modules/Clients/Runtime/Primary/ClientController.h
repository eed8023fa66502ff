#pragma once

#include "Modules/Clients/Runtime/Primary/eClientAlert.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::Clients {

class ClientModel;
class IClientAlertBubbleView;
class IClientAlertBubbleViewPool;

// A client in the building: a game person with a procedure type and at most one alert bubble of each kind over
// its head, which go back to their pools when it is disposed.
class ClientController : public People::BrovanPeopleController, public Zones::IZoneClient {
public:
    static constexpr std::string_view DISPOSE_EVENT = "DISPOSE";

    ClientController();
    ~ClientController() override;

    // The person's services and the bubble pool, which may be missing.
    void Inject(Platform::DI::DiContainer& container);

    // The model as a client's; null when it is not one.
    ClientModel* clientModel() const;

    // Shows the bubble of that kind, spawned the first time.
    void ShowAlert(eClientAlert alert);
    // The number of bubbles the client holds.
    std::size_t AlertCount() const { return alerts.size(); }

    const std::string& ProcedureType() const override;
    // Not processed any more, its zone freed, its machine told "DISPOSE".
    void DeassociateAndDispose() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void LoadPersistentDataInternal(const People::BrovanPeoplePersistentModel& record) override;
    std::unique_ptr<People::BrovanPeoplePersistentModel> GeneratePersistentDataInternal() override;
    std::unique_ptr<People::BrovanPeoplePersistentModel> GeneratePersistentModel() override;

private:
    IClientAlertBubbleViewPool* alertPool = nullptr;
    std::map<eClientAlert, IClientAlertBubbleView*> alerts;
};

} // namespace Tamsel::Brovan::Clients
