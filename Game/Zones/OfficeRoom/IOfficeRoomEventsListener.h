#pragma once

namespace Tamsel::Brovan::Game::Zones {

class OfficeRoomController;

// Told when an office opens a procedure for its client and when it has been paid for one.
class IOfficeRoomEventsListener {
public:
    virtual ~IOfficeRoomEventsListener() = default;
    virtual void OnOfficeProcedureStarted(const OfficeRoomController& office) = 0;
    // While the client is still there, so that a seasonal client's procedure counts with the season's type.
    virtual void OnOfficeProcedureFinished(const OfficeRoomController& office) = 0;
};

} // namespace Tamsel::Brovan::Game::Zones
