#pragma once

#include "packages/people/Runtime/Primary/IPeopleSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::People {

class IPeopleControllerFactory;
class IPeopleModelFactory;
class IPeopleViewsPoolService;

// The registry: it owns the controllers by id and ticks them by ascending id over the ids there were when
// the tick began, skipping those gone meanwhile.
class PeopleSystem : public IPeopleSystem {
public:
    explicit PeopleSystem(Platform::DI::DiContainer& container);
    PeopleSystem(IPeopleModelFactory& modelFactory, IPeopleControllerFactory& controllerFactory,
                 IPeopleViewsPoolService& viewsPoolService);
    ~PeopleSystem() override;
    PeopleSystem(const PeopleSystem&) = delete;
    PeopleSystem& operator=(const PeopleSystem&) = delete;

    // Initialises the views pool service.
    void Initialize() override;
    // Despawns every person, then disposes the views pool service (the people give their views back first).
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::int32_t GenerateUniqueId() const override { return LastGeneratedId + 1; }
    PeopleController* Spawn(std::int32_t id, std::string_view templateId) override;
    void Despawn(std::int32_t id) override;
    PeopleController* Find(std::int32_t id) const override;
    std::vector<PeopleController*> Find(const Filter& filter) const override;
    PeopleController* FindFirst(const Filter& filter) const override;

    std::int32_t LastGeneratedId = 0;

private:
    // Disposes and frees a person whose despawn waited for its dispatch to end.
    void Release(PeopleController* person);

    IPeopleModelFactory& modelFactory;
    IPeopleControllerFactory& controllerFactory;
    IPeopleViewsPoolService& viewsPoolService;
    std::map<std::int32_t, std::unique_ptr<PeopleController>> peopleInScene;
    // Despawned while they were dispatching: no longer found, disposed when their dispatch ends.
    std::vector<std::unique_ptr<PeopleController>> despawning;
    // The registry in id order, for the tick; made again after a spawn or a despawn.
    std::vector<std::pair<std::int32_t, PeopleController*>> order;
    bool orderChanged = true;
    // Inside the tick over `order`: it is not made again until that tick ends.
    bool ticking = false;
    // Counts the despawns, so that a tick knows when the people it listed may have gone.
    std::uint64_t despawns = 0;
};

} // namespace Tamsel::People
