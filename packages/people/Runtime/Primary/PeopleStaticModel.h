#pragma once

#include <string>

namespace Tamsel::People {

// A row of the people sheet: the base of the game's row.
struct PeopleStaticModel {
    virtual ~PeopleStaticModel() = default;

    // The row id, which is the person's template id.
    std::string id;
    // The people type name; the views pool chooses its pool by it.
    std::string type;
};

} // namespace Tamsel::People
