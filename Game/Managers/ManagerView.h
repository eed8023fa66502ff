#pragma once

#include "packages/managers/Runtime/Secondary/IManagerView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamsel::People {
class IPeopleSystem;
}
namespace Tamsel::Brovan::People {
class BrovanPeopleController;
class IBrovanPeopleSystem;
} // namespace Tamsel::Brovan::People

namespace Tamsel::Brovan::Game::Managers {

// A manager in the city: while it is held, a person of the people row that bears the manager's id, walking in
// the world. The person belongs to the people registry, which may let it go first: it is found again by its id.
class ManagerView : public Tamsel::Managers::IManagerView {
public:
    ManagerView(Brovan::People::IBrovanPeopleSystem& people, const Tamsel::People::IPeopleSystem& registry,
                std::string managerId)
        : people(people), registry(registry), managerId(std::move(managerId)) {}

    std::string GetId() const override { return managerId; }
    // Makes the person and puts it in the world, unless it is shown already. A manager without a people row shows
    // nobody (said once).
    void ShowUnlocked() override;
    // Takes the person out of the world and out of the registry.
    void ShowLocked() override;

    // The person while shown; null otherwise.
    Brovan::People::BrovanPeopleController* Person() const;

private:
    Brovan::People::IBrovanPeopleSystem& people;
    const Tamsel::People::IPeopleSystem& registry;
    std::string managerId;
    std::optional<std::int32_t> personId;
    bool noPerson = false;
};

} // namespace Tamsel::Brovan::Game::Managers
