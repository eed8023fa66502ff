#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleType.h"

#include <string>

namespace Tamsel::Brovan::Game::People {

// Where a people type's visual templates are: their folder, their names' common prefix and how many there are.
struct PeopleVisuals {
    std::string templatesFolder;
    std::string templatePrefix;
    int templatesCount = 0;
};

// The visual settings, by people type.
class IPeopleVisualsSettings {
public:
    virtual ~IPeopleVisualsSettings() = default;
    // The first entry of that type; null when there is none.
    virtual const PeopleVisuals* FindPeopleVisuals(Brovan::People::eBrovanPeopleType peopleType) const = 0;
};

} // namespace Tamsel::Brovan::Game::People
