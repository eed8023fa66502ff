#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace Tamsel::People {

class PeopleController;

// The registry of people by id: it makes them from their rows, ticks them and lets them go.
class IPeopleSystem {
public:
    using Filter = std::function<bool(const PeopleController&)>;

    virtual ~IPeopleSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The id the next person should take; asking again without a spawn gives the same.
    virtual std::int32_t GenerateUniqueId() const = 0;
    // The person of that id, made unspawned (registered, not in the world), or re-initialised when it is
    // registered already; nullptr (logged) when it cannot be made.
    virtual PeopleController* Spawn(std::int32_t id, std::string_view templateId) = 0;
    // Disposes and forgets the person; ids not registered are ignored. Asked from inside the person's own
    // dispatch, the person is gone for Find at once and disposed when the dispatch ends.
    virtual void Despawn(std::int32_t id) = 0;
    virtual PeopleController* Find(std::int32_t id) const = 0;
    // Every registered person the filter accepts, by ascending id.
    virtual std::vector<PeopleController*> Find(const Filter& filter) const = 0;
    virtual PeopleController* FindFirst(const Filter& filter) const = 0;
};

} // namespace Tamsel::People
