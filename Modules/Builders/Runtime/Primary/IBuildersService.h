#pragma once

#include <string>
#include <vector>

namespace Tamsel::Zones {
class ZoneController;
}

namespace Tamsel::Brovan::Builders {

class BuilderController;

// The builder teams that work on zones under construction: as many as the player's builder resource says, up
// to four, each idle or on one zone.
class IBuildersService {
public:
    virtual ~IBuildersService() = default;
    virtual int MaxBuilders() const = 0;
    // Every team, in creation order.
    virtual std::vector<BuilderController*> Builders() const = 0;
    virtual std::vector<BuilderController*> IdleBuilders() const = 0;
    // The first idle team, or null.
    virtual BuilderController* AnyIdle() const = 0;
    virtual bool ThereIsAnyIdle() const = 0;
    virtual std::vector<BuilderController*> BusyBuilders() const = 0;
    virtual bool HasMaxBuilders() const = 0;
    // Creates the builder list and initialises the builder views pool.
    virtual void Initialize() = 0;
    // Reads the builders resource amount, subscribes to its changes, puts idle builders to work on zones
    // under construction and rests the others.
    virtual void StartService() = 0;
    // Null when there are four teams already; an empty variant is the default one.
    virtual BuilderController* CreateBuilder(const std::string& variant) = 0;
    // False for no team or a team that works already.
    virtual bool PutToWork(BuilderController* builder, Tamsel::Zones::ZoneController& zone) = 0;
    // Sends the first team working on that zone (by id) to rest; false when none did.
    virtual bool ReleaseFromZone(const Tamsel::Zones::ZoneController& zone) = 0;
    virtual bool AreEnoughBuildersIdle(int amount) const = 0;
    // Unsubscribes, clears the builders and disposes the views pool.
    virtual void Dispose() = 0;
};

} // namespace Tamsel::Brovan::Builders
