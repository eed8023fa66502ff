#pragma once

namespace Tamsel::Brovan::Session {

// Calendar facts about the player: play sessions on this device, and whole days and hours since the account's
// first session on the server clock.
class ISessionService {
public:
    virtual ~ISessionService() = default;

    // Counts one more session. The game root calls it each time play starts.
    virtual void AddActiveSessionToCount() = 0;
    // The sessions counted on this device; when none are stored yet, 0 on the account's first session, else 1
    // (a player who reinstalled has played before).
    virtual int GetSessionCount() const = 0;
    // Calendar days (UTC) from the account's first session to now.
    virtual int GetDaysSinceFirstSession() const = 0;
    virtual float GetHoursSinceFirstSession() const = 0;
};

} // namespace Tamsel::Brovan::Session
